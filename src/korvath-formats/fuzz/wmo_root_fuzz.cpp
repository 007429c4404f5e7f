// Any bytes as a WMO root: the loader's records, its portals and lights, the material colours,
// and the portal polygons a group would take from this root.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/models/records.hpp"
#include "korvath/formats/models/wmo/wmo_root.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    (void)wmo_root_portals(bytes);
    (void)wmo_read_lights(bytes);
    if (auto file = korvath::wmo::wmo_parse(bytes)) {
        (void)wmo_root_material_colours(*file);
        (void)wmo_root_material_words(*file);
    }
    auto root = wmo_root_load(bytes);
    if (!root) return 0;
    WmoRootPortals portals;
    portals.group_entry_flags.assign(root->group_infos.size(), 0);
    portals.portals = root->portals;
    portals.vertices = root->portal_vertices;
    portals.refs = root->portal_refs;
    for (const auto& polygon : wmo_group_portal_polygons(portals, portals.refs)) {
        if (polygon.vertices.size() > portals.vertices.size()) std::abort();
    }
    return 0;
}

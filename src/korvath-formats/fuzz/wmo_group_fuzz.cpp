// Any bytes as a WMO group: its reference lists, interior mesh, liquid, header, collision
// triangles and render batches over a fixed root with one square portal. The liquid mesh and
// the batches name only their own vertices.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/models/collision_mesh.hpp"
#include "korvath/formats/models/wmo/group_shading.hpp"
#include "korvath/formats/models/wmo/wmo_batches.hpp"
#include "korvath/formats/models/wmo/wmo_group.hpp"

using namespace korvath::formats;

namespace {

korvath::wmo::WmoFile fixed_root() {
    korvath::wmo::WmoRoot r;
    r.texture_names = {"Stone.blp"};
    r.texture_offsets = {{0, 0}};
    korvath::wmo::WmoMaterial m;
    m.blend_mode = 1;
    m.flags = 0x10 | 0x4;
    r.materials = {m, m};
    r.materials[1].blend_mode = 3;
    r.group_count = 2;
    return r;
}

WmoRootPortals square_portal() {
    WmoRootPortals p;
    p.group_entry_flags = {0, 0};
    p.portals = {{{1, 0, 0}, -10, 0, 4}};
    p.vertices = {{10, 0, 0}, {10, 10, 0}, {10, 10, 10}, {10, 0, 10}};
    p.refs = {{0, 1, 1}};
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> group(data, size);
    static const auto root = fixed_root();
    static const auto portals = square_portal();
    (void)wmo_group_light_refs(group);
    (void)wmo_group_doodad_refs(group);
    (void)wmo_group_header_summary(group);
    (void)wmo_group_interior_mesh(group);  // its indices are the stored ones, checked by the user
    if (auto liquid = wmo_group_liquid(group)) {
        for (uint32_t i : liquid->indices) {
            if (i >= liquid->positions.size()) std::abort();
        }
    }
    CollisionMesh collision;
    wmo_group_collect_walkable(group, collision);
    wmo_group_collect_no_bit2(group, collision);
    wmo_group_collect_bit4_only(group, collision);
    if (auto batches = wmo_group_batches(group, root, portals)) {
        for (const ModelBatch& b : *batches) {
            for (uint32_t i : b.indices) {
                if (i >= b.positions.size()) std::abort();
            }
        }
    }
    if (auto file = korvath::wmo::wmo_parse(group)) {
        if (const auto* g = std::get_if<korvath::wmo::WmoGroup>(&*file)) {
            (void)wmo_group_colors_for_vertices(*g);
            (void)wmo_group_portal_shading(group, *g, portals);
        }
    }
    return 0;
}

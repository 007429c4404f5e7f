#include "korvath/formats/models/wmo/portal_polygons.hpp"

namespace korvath::formats {

std::vector<PortalPolygon> wmo_group_portal_polygons(const WmoRootPortals& root,
                                                     std::span<const WmoPortalRef> refs) {
    std::vector<PortalPolygon> out;
    for (const WmoPortalRef& ref : refs) {
        if (ref.group >= root.group_entry_flags.size() || root.group_entry_flags[ref.group] != 0) continue;
        if (ref.portal >= root.portals.size()) continue;
        const WmoPortal& portal = root.portals[ref.portal];
        if (portal.vertex_count <= 2) continue;
        PortalPolygon poly;
        poly.normal = portal.normal;
        poly.d = portal.d;
        for (uint32_t i = 0; i < portal.vertex_count; ++i) {
            const size_t v = size_t{portal.first_vertex} + i;
            if (v < root.vertices.size()) poly.vertices.push_back(root.vertices[v]);
        }
        out.push_back(std::move(poly));
    }
    return out;
}

}  // namespace korvath::formats

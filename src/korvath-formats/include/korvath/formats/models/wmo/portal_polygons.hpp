#pragma once
// The portals of a WMO root as the group loading keeps them, and the polygons of the portals a
// group's references name.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvath::formats {

struct WmoPortal {
    std::array<float, 3> normal{};
    float d = 0;  // n.p + d is the signed distance of p from the plane
    uint16_t first_vertex = 0;
    uint16_t vertex_count = 0;
};

struct WmoPortalRef {
    uint16_t portal = 0;
    uint16_t group = 0;  // the group on the other side
    uint16_t side = 0;
};

struct WmoRootPortals {
    std::vector<uint8_t> group_entry_flags;  // byte 24 of each kept group entry
    std::vector<WmoPortal> portals;
    std::vector<std::array<float, 3>> vertices;
    std::vector<WmoPortalRef> refs;
};

struct PortalPolygon {
    std::vector<std::array<float, 3>> vertices;
    std::array<float, 3> normal{};
    float d = 0;
};

// One polygon per usable reference, in reference order: the other side's group entry exists
// with flag byte 0, the portal exists and has more than 2 vertices (those past the end of the
// vertex list are skipped).
std::vector<PortalPolygon> wmo_group_portal_polygons(const WmoRootPortals& root,
                                                     std::span<const WmoPortalRef> refs);

}  // namespace korvath::formats

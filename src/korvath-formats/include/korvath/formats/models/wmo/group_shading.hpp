#pragma once
// Vertex colours of a WMO group lightened near its portals, and the group header summary.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/formats/models/wmo/portal_polygons.hpp"
#include "korvath/wmo/wmo.hpp"

namespace korvath::formats {

struct WmoGroupHeaderSummary {
    uint32_t flags = 0;
    uint32_t group_id = 0;
    uint32_t fog_ids = 0;
    uint32_t liquid_type = 15;
    uint32_t portal_range = 0;  // start in the low 16 bits, count in the high 16 bits
};

// The group's colours matched to its vertex count (one missing colour repeats the last), or none.
std::optional<std::vector<uint32_t>> wmo_group_colors_for_vertices(const wmo::WmoGroup& group);

// The colours with transparent vertices near the group's portals lightened toward white and
// vertices on a portal made opaque white; none when the colours do not fit the vertices.
std::optional<std::vector<uint32_t>> wmo_group_portal_shading(std::span<const uint8_t> group_bytes,
                                                              const wmo::WmoGroup& group,
                                                              const WmoRootPortals& root);

// Distance of a point from a portal polygon: 0 on it, else the nearest edge distance.
float portal_polygon_distance(const PortalPolygon& polygon, const std::array<float, 3>& p);

std::optional<WmoGroupHeaderSummary> wmo_group_header_summary(std::span<const uint8_t> group_bytes);

}  // namespace korvath::formats

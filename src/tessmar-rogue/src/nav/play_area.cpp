#include "tessmar/rogue/nav/play_area.hpp"

#include <cmath>

namespace tessmar::rogue::nav {

bool polygon_contains(std::span<const Point2> polygon, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        if ((y < yi) != (y < yj) && x < (y - yi) * (xj - xi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool play_area_point_outside(const PlayArea& area, float x, float y) {
    if (area.polygon) return !polygon_contains(*area.polygon, x, y);
    return std::hypot(x - area.centre[0], y - area.centre[1]) > area.radius + 10.0f;
}

}  // namespace tessmar::rogue::nav

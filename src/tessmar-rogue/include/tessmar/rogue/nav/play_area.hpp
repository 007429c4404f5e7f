#pragma once
// The play area of a zone: a circle around its centre, or a polygon for the zones that have one.

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace tessmar::rogue::nav {

using Point2 = std::array<float, 2>;

// Even-odd rule over the closed polygon (the last point joins the first); false when empty.
bool polygon_contains(std::span<const Point2> polygon, float x, float y);

struct PlayArea {
    Point2 centre{};
    float radius = 0;
    std::optional<std::vector<Point2>> polygon;  // decides alone when present
};

// Outside the polygon, or farther than the radius + 10 from the centre.
bool play_area_point_outside(const PlayArea& area, float x, float y);

}  // namespace tessmar::rogue::nav

#pragma once
// The walk cells of a zone: a square grid of 1 × 1 cells, walkable or blocked, and the
// straight-line questions units ask of it.

#include <cstdint>
#include <optional>
#include <vector>

#include "tessmar/rogue/nav/play_area.hpp"

namespace tessmar::rogue::nav {

struct WalkCells {
    std::vector<uint8_t> cells;  // row-major, side × side; 0 walkable, 1 blocked
    uint32_t side = 0;
    float origin_x = 0, origin_y = 0;  // the corner of cell 0
};

// The cell under a point: none for a negative offset, a column or row of `side` or more, or a
// coordinate that is not a number. The range is checked before any conversion.
std::optional<size_t> walk_cell_index(const WalkCells& cells, float x, float y);
// The centre of a cell.
Point2 walk_cell_centre(const WalkCells& cells, size_t index);

// Whether the point's cell is blocked; false outside the grid.
bool grid_cell_blocked(const WalkCells& cells, float x, float y);
// Whether the nine cells around the point all lie inside the grid and are all blocked.
bool grid_block_enclosed(const WalkCells& cells, float x, float y);
// The centre of the nearest cell within the radius whose 3 × 3 block lies inside the grid and
// is walkable; the first of equals.
std::optional<Point2> grid_nearest_open_point(const WalkCells& cells, float x, float y, float radius);
// The share of the straight walk from `from` to `to` that stays clear, in steps of at most 0.3:
// 1 when nothing stops it, (k − 1) / S at the first blocked sample k after open ground.
// Coordinates that are not finite walk nowhere (0).
float grid_walk_fraction(const WalkCells& cells, Point2 from, Point2 to);

}  // namespace tessmar::rogue::nav

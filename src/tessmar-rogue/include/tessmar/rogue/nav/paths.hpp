#pragma once
// Paths over the walk cells: a breadth-first distance field toward a target and the waypoint
// a unit walks to next along it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tessmar/rogue/nav/walk_cells.hpp"

namespace tessmar::rogue::nav {

inline constexpr uint16_t UNREACHED = 0xFFFF;

// Steps from every cell to the target cell over walkable cells, eight neighbours without
// cutting corners; UNREACHED where the target cannot be reached.
struct DistanceField {
    std::vector<uint16_t> distances;  // row-major, the walk cells' side
    uint32_t target = 0;              // cell index
    uint32_t reached = 0;             // cells with a distance, the target included

    // Working memory of the build, kept so a rebuild allocates nothing: the cells framed by a
    // blocked border, their distances, the breadth-first queue and where each level ends in it.
    struct Scratch {
        std::vector<uint8_t> states;
        std::vector<uint16_t> distances;
        std::vector<uint32_t> queue;
        std::vector<size_t> level_ends;
    } scratch;
};

// None when the target lies outside the grid. `field` is filled in place, so a caller that
// re-plans keeps one buffer.
bool path_distance_field_into(DistanceField& field, const WalkCells& cells, Point2 target);
std::optional<DistanceField> path_distance_field(const WalkCells& cells, Point2 target);

std::optional<uint16_t> path_distance_at(const DistanceField& field, const WalkCells& cells, float x, float y);
// The neighbour with the smallest distance when it is smaller than the cell's own (or the
// cell is unreached); the first of equals in the neighbour order.
std::optional<size_t> path_downhill_step(std::span<const uint16_t> distances, uint32_t side, size_t cell);
// None when the straight line to the target is clear; else the farthest cell centre down the
// distance gradient (at most 40 cells) that lies within `reach` and in a clear line from `from`.
std::optional<Point2> path_next_waypoint(const DistanceField& field, const WalkCells& cells, Point2 from,
                                         Point2 target, float reach);

}  // namespace tessmar::rogue::nav

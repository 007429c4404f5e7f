#pragma once
// The walk grid build's cell steps: blocking the cells a steep wall crosses at standing
// height, and blocking every cell the seeds cannot reach.

#include <span>
#include <vector>

#include "tessmar/rogue/nav/walk_cells.hpp"
#include "tessmar/rogue/terrain/placement.hpp"

namespace tessmar::rogue::nav {

// Samples the triangle every 0.4 units at most (up to 400 steps an edge); a cell becomes
// blocked where a sample stands between 0.35 and 2.4 above the cell's ground height
// `heights` (NaN: no ground, never blocked). Gentle faces (|n.z| / |n| above 0.7) block nothing.
void rasterise_wall(WalkCells& cells, std::span<const float> heights, terrain::Vec3 a, terrain::Vec3 b,
                    terrain::Vec3 c);

// Flood fill from the seed cells over walkable cells and their four neighbours; every cell
// not reached becomes blocked. Whether a walkable cell is left.
bool grid_prune_unreachable(WalkCells& cells, std::span<const size_t> seeds);

}  // namespace tessmar::rogue::nav

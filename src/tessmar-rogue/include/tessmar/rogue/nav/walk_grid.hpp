#pragma once
// The walk grid of a zone: the terrain tiles around the zone centre, the walk cells, and the
// floors of world models; how high the ground is at a point of the plane.

#include <optional>
#include <vector>

#include "korvath/formats/terrain/terrain.hpp"
#include "tessmar/rogue/nav/walk_cells.hpp"
#include "tessmar/rogue/terrain/height_field.hpp"

namespace tessmar::rogue::nav {

using korvath::formats::LoadedTerrainTile;
using terrain::HeightField;

// The plane rectangle of a tile's terrain vertices; inverted (max below min) for a tile
// without vertices.
struct TileRect {
    float min_x = 3.4028235e38f, min_y = 3.4028235e38f, max_x = -3.4028235e38f, max_y = -3.4028235e38f;
    bool contains(float x, float y) const { return x >= min_x && x <= max_x && y >= min_y && y <= max_y; }
};

// Built once, then only read: shared by every run of its zone.
struct WalkGrid {
    std::vector<LoadedTerrainTile> tiles;
    std::vector<TileRect> tile_rects;        // one per tile
    std::optional<WalkCells> walk_cells;     // none without terrain or without a walkable cell
    std::optional<HeightField> indoor;       // zones marked indoor only
    std::optional<HeightField> raised_floor; // floors of world models a little above the terrain
    float default_height = 0;                // the zone centre's z
};

TileRect tile_rect(const LoadedTerrainTile& tile);

// The terrain alone; points on a chunk seam are nudged by ±0.07.
std::optional<float> grid_terrain_height_at(const WalkGrid& grid, float x, float y);
// The ground a unit stands on: the indoor floor, or the terrain raised to a world-model floor.
std::optional<float> grid_ground_height_at(const WalkGrid& grid, float x, float y);
// Never fails: the nearest indoor floor, else the default height.
float grid_ground_height_or_default(const WalkGrid& grid, float x, float y);
// The lowest ground sampled at whole-unit offsets within the radius.
std::optional<float> grid_lowest_ground_in_disc(const WalkGrid& grid, float x, float y, float radius);

struct GroundPoint {
    float x = 0, y = 0, height = 0;
    friend bool operator==(const GroundPoint&, const GroundPoint&) = default;
};

// Safe ground near `centre`: on rings of radius 1, 2, ... up to `max_radius`, the first point
// inside the play area whose ground exists there and `margin` away along both axes.
std::optional<GroundPoint> grid_find_ground_point(const WalkGrid& grid, const PlayArea& area, Point2 centre,
                                                  float max_radius, float margin);

}  // namespace tessmar::rogue::nav

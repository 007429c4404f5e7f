#pragma once
// Building a zone's walk grid from the game data: the terrain tiles around the zone centre,
// the walls of the doodads and world models placed on them, and the floors of world models.
// A plain function with no lock of its own: the server builds outside its lock and swaps the
// finished grid in.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/models/collision_mesh.hpp"
#include "tessmar/rogue/nav/walk_grid.hpp"

namespace tessmar::rogue::nav {

using korvath::formats::CollisionMesh;

struct WalkGridRequest {
    std::string map_dir;
    terrain::Vec3 centre{};
    std::optional<std::vector<Point2>> indoor_polygon;  // given only for indoor zones
    float radius = 0;                                   // the zone radius + 20
};

// The collision meshes of the models a tile places, by path as the tile stores it; none when
// the model cannot be read.
struct ModelLoaders {
    std::function<std::optional<CollisionMesh>(std::string_view)> doodad;
    std::function<std::optional<CollisionMesh>(std::string_view)> world_model;
};

// Radii past this are taken as this: the grid and its fields stay bounded (1024 walk cells a
// side at most).
inline constexpr float MAX_GRID_RADIUS = 512.0f;

// Never fails: without game data, or without the map's tiles, the grid has no terrain and
// answers the centre's height everywhere.
WalkGrid walk_grid_build(const WalkGridRequest& request);
WalkGrid walk_grid_build_from(const korvath::formats::GameData& data, const WalkGridRequest& request);
// The build over tiles already loaded.
WalkGrid walk_grid_assemble(std::vector<LoadedTerrainTile> tiles, const ModelLoaders& models,
                            const WalkGridRequest& request);

}  // namespace tessmar::rogue::nav

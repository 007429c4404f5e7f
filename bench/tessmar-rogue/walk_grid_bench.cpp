// Building a zone's walk grid (outside the server lock): 340 cells a side over one tile of
// flat terrain with 60 walled doodads and a raised world-model floor.

#include <benchmark/benchmark.h>

#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "tessmar/rogue/nav/walk_grid_build.hpp"

namespace {

using namespace tessmar::rogue::nav;
namespace kf = korvath::formats;

LoadedTerrainTile flat_tile(float x_max, float y_max, uint32_t n, float height) {
    LoadedTerrainTile tile;
    tile.terrain = std::move(*kf::adt_terrain_build(korvath::testing::flat_chunks(x_max, y_max, n, height)));
    return tile;
}

void BM_WalkGridBuild(benchmark::State& state) {
    const std::array<float, 3> centre{0, 0, 50};
    LoadedTerrainTile tile = flat_tile(266.66666f, 266.66666f, 16, 50);  // a whole tile of 256 chunks
    // A box of walls 4 across (model space: placed without rotation at each doodad).
    CollisionMesh box;
    box.vertices = {{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}, {-2, -2, 3}, {2, -2, 3}, {2, 2, 3}, {-2, 2, 3}};
    box.indices = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    for (uint32_t i = 0; i < 60; ++i) {
        const float x = -150.0f + static_cast<float>(i % 10) * 30.0f, y = -150.0f + static_cast<float>(i / 10) * 50.0f;
        tile.terrain.doodads.push_back({"World\\Bench\\Box.m2", {x, y, 50}, {0, 0, 0}, 1.0f, i});
    }
    CollisionMesh floor;
    floor.vertices = {{-20, -20, 2}, {20, -20, 2}, {20, 20, 2}, {-20, 20, 2}};
    floor.indices = {0, 1, 2, 0, 2, 3};
    tile.terrain.wmos.push_back({"World\\Bench\\Floor.wmo", {40, 40, 50}, {0, 0, 0}, 1000, 0, 0});
    const ModelLoaders loaders{[&](std::string_view) -> std::optional<CollisionMesh> { return box; },
                               [&](std::string_view) -> std::optional<CollisionMesh> { return floor; }};
    const WalkGridRequest request{"Bench", centre, std::nullopt, 170};
    for (auto _ : state) benchmark::DoNotOptimize(walk_grid_assemble({tile}, loaders, request));
}
BENCHMARK(BM_WalkGridBuild)->Unit(benchmark::kMillisecond);

}  // namespace

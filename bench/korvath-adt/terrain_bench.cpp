// Assembling one full ADT tile (256 chunks with normals, four texture layers, alpha, shadow and
// a liquid layer each) into chunk meshes, and 1,000,000 height queries on it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "korvath/adt/adt.hpp"
#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/testing/adt/adt_writer.hpp"

namespace {

using namespace korvath;

std::vector<uint8_t> full_tile() {
    std::vector<uint8_t> tile = testing::chunk("MTEX", std::vector<uint8_t>{'a', 0, 'b', 0, 'c', 0, 'd', 0});
    std::array<testing::LiquidVertexSpec, 81> water{};
    for (auto& v : water) v = {20, 0, 0, 1.5f};
    std::array<uint8_t, 64> flags{};
    const auto liquid = testing::mclq_layer(0, 2, water, flags);
    for (uint32_t row = 0; row < 16; ++row) {
        for (uint32_t col = 0; col < 16; ++col) {
            testing::McnkSpec s;
            s.index_x = col;
            s.index_y = row;
            s.position = {17066.666f - 33.333332f * static_cast<float>(row), 17066.666f - 33.333332f * static_cast<float>(col), 50};
            std::vector<float> heights(145);
            for (size_t i = 0; i < heights.size(); ++i) heights[i] = std::sin(static_cast<float>(i + row * 16 + col));
            s.heights = heights;
            s.normals = std::vector<std::array<int8_t, 3>>(145, {0, 0, 127});
            s.layers = std::vector<testing::McnkLayerSpec>{{0, 0, 0, 1}, {1, 0, 0, 2}, {2, 0, 2048, 3}, {3, 0x200, 4096, 4}};
            std::vector<uint8_t> alpha(4096 + 64, 0x5A);
            s.alpha = alpha;
            s.shadow = std::vector<uint8_t>(512, 0x0F);
            s.liquid = liquid;
            s.holes = (row * 16 + col) % 7 == 0 ? 0x0001 : 0;
            auto c = testing::mcnk(s);
            tile.insert(tile.end(), c.begin(), c.end());
        }
    }
    return tile;
}

void BM_AdtTerrainBuild(benchmark::State& state) {
    const auto tile = full_tile();
    for (auto _ : state) {
        auto terrain = formats::adt_terrain_build(tile);
        benchmark::DoNotOptimize(terrain);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * tile.size()));
}
BENCHMARK(BM_AdtTerrainBuild)->Unit(benchmark::kMillisecond);

void BM_AdtParseOnly(benchmark::State& state) {
    const auto tile = full_tile();
    for (auto _ : state) {
        auto file = adt::adt_parse(tile);
        benchmark::DoNotOptimize(file);
    }
}
BENCHMARK(BM_AdtParseOnly)->Unit(benchmark::kMillisecond);

void BM_HeightQueries(benchmark::State& state) {
    const auto terrain = *formats::adt_terrain_build(full_tile());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> offset(0.0f, 533.3f);
    std::vector<std::pair<float, float>> points(1'000'000);
    for (auto& p : points) p = {17066.666f - offset(rng), 17066.666f - offset(rng)};
    for (auto _ : state) {
        size_t hits = 0;
        for (const auto& [x, y] : points) hits += formats::adt_terrain_height_at(terrain.chunks, x, y).has_value();
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * points.size()));
}
BENCHMARK(BM_HeightQueries)->Unit(benchmark::kMillisecond);

}  // namespace

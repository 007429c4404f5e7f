// Paths over a zone's walk cells: the distance field toward the hero on the grid sizes the
// zones use (280 and 340 cells a side, a fifth of the cells blocked in short walls), rebuilt
// into one kept buffer as the enemies re-plan; one waypoint query across the grid, and 130
// enemies re-planning at once.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tessmar/rogue/nav/paths.hpp"

namespace {

using namespace tessmar::rogue::nav;

// Short walls of five cells at fixed pseudo-random spots until a fifth of the cells is blocked;
// the centre stays open.
WalkCells walled_cells(uint32_t side) {
    WalkCells w;
    w.side = side;
    w.cells.assign(size_t{side} * side, 0);
    uint64_t x = 0x9E3779B97F4A7C15ull;
    size_t blocked = 0;
    while (blocked * 5 < w.cells.size()) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const uint32_t c = static_cast<uint32_t>(x % side), r = static_cast<uint32_t>((x >> 32) % side);
        const bool across = (x >> 20) & 1;
        for (uint32_t k = 0; k < 5; ++k) {
            const uint32_t cc = across ? c + k : c, rr = across ? r : r + k;
            if (cc >= side || rr >= side) break;
            uint8_t& cell = w.cells[size_t{rr} * side + cc];
            blocked += cell == 0;
            cell = 1;
        }
    }
    const uint32_t mid = side / 2;
    for (uint32_t r = mid - 1; r <= mid + 1; ++r)
        for (uint32_t c = mid - 1; c <= mid + 1; ++c) w.cells[size_t{r} * side + c] = 0;
    return w;
}

void BM_PathDistanceField(benchmark::State& state) {
    const auto side = static_cast<uint32_t>(state.range(0));
    const WalkCells cells = walled_cells(side);
    const Point2 hero{side / 2.0f, side / 2.0f};
    DistanceField field;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path_distance_field_into(field, cells, hero));
        benchmark::ClobberMemory();
    }
    state.counters["reached"] = field.reached;
}
BENCHMARK(BM_PathDistanceField)->Arg(280)->Arg(340)->Unit(benchmark::kMicrosecond);

void BM_PathNextWaypoint(benchmark::State& state) {
    const auto side = static_cast<uint32_t>(state.range(0));
    const WalkCells cells = walled_cells(side);
    const Point2 hero{side / 2.0f, side / 2.0f};
    auto field = path_distance_field(cells, hero);
    const Point2 from{2.5f, 2.5f};
    for (auto _ : state) benchmark::DoNotOptimize(path_next_waypoint(*field, cells, from, hero, 40.0f));
}
BENCHMARK(BM_PathNextWaypoint)->Arg(340)->Unit(benchmark::kMicrosecond);

// 130 enemies spread over the grid each ask for their next waypoint toward the hero.
void BM_EnemiesReplan(benchmark::State& state) {
    const uint32_t side = 340;
    const WalkCells cells = walled_cells(side);
    const Point2 hero{side / 2.0f, side / 2.0f};
    auto field = path_distance_field(cells, hero);
    std::vector<Point2> enemies;
    for (uint32_t i = 0; i < 130; ++i) {
        const float a = static_cast<float>(i) * 0.0483f * 6.2831853f, r = 20.0f + static_cast<float>(i % 13) * 9.0f;
        enemies.push_back({hero[0] + r * std::cos(a), hero[1] + r * std::sin(a)});
    }
    for (auto _ : state)
        for (const auto& e : enemies) benchmark::DoNotOptimize(path_next_waypoint(*field, cells, e, hero, 40.0f));
}
BENCHMARK(BM_EnemiesReplan)->Unit(benchmark::kMicrosecond);

}  // namespace

// One simulation step of a run with a fixed number of live enemies around an area-heavy hero
// (goal: well under 3 ms at the 99th percentile, publication included).

#include <benchmark/benchmark.h>

#include <cmath>

#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/game/run_create.hpp"
#include "tessmar/rogue/game/simulation.hpp"

namespace {

using namespace tessmar::rogue::game;

void BM_simulation_tick(benchmark::State& state) {
    const auto enemies = static_cast<int>(state.range(0));
    // A fifth of the ground walled off in stripes.
    FlatGround ground(68, [](float x, float) { return std::fmod(std::fabs(x), 10.0f) < 2.0f; });
    StartValues start;
    start.hero_guid = 0x10;
    start.class_id = 8;  // mage
    start.seed = 99;
    start.options.density = 240;
    start.bonuses = {{2, 1000}};  // the hero outlives the benchmark
    Run run = zone_run_create(start, ground);
    run.phase = RunPhase::playing;
    run.director_disabled = true;
    for (std::string_view key : {"frost_nova", "arcane_explosion", "blast_wave", "flamestrike", "cone_of_cold"}) {
        run.slots.push_back(tessmar::rogue::content::fresh_ability_instance(tessmar::rogue::content::ability_by_name(key)));
    }
    const auto refill = [&] {
        std::erase_if(run.enemies, [](const Enemy& e) { return !e.alive(); });
        while (static_cast<int>(run.enemies.size()) < enemies) {
            const Guid g = spawn_enemy(run, 0, std::nullopt).guid;
            if (g == 0) break;
            find_enemy(run, g)->health = find_enemy(run, g)->max_health = 1e9f;
        }
        run.packets.clear();
        run.events.clear();
    };
    refill();
    const bool publish = state.range(1) != 0;
    int tick = 0;
    for (auto _ : state) {
        simulation_tick(run, 0.025f);
        if (publish && ++tick % 8 == 0) {  // the server publishes every 0.2 s
            benchmark::DoNotOptimize(hud_snapshot_json(run));
            benchmark::DoNotOptimize(hero_aura_entries(run));
        }
        state.PauseTiming();
        refill();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations());
}

// Arguments: live enemies, and whether the HUD and aura texts are published as well.
BENCHMARK(BM_simulation_tick)
    ->ArgsProduct({{0, 50, 120}, {0, 1}})
    ->ArgNames({"enemies", "publish"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

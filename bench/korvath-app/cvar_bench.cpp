// The CVar store on the hot paths of the client: a lookup by name as the callers spell it, and
// a set that reaches one observer through the change delivery.
#include <array>
#include <string_view>

#include <benchmark/benchmark.h>

#include "cvars/cvar_defaults.hpp"
#include "cvars/cvar_store.hpp"
#include "korvath/platform/ecs.hpp"

using namespace korvath::app::cvars;

static void BM_CvarLookupByName(benchmark::State& state) {
    const CvarStore store = cvar_store_new(0);
    constexpr std::array<std::string_view, 8> names{"farclip",
                                                    "GXVSYNC",
                                                    "cameraDistanceMaxFactor",
                                                    "MasterVolume",
                                                    "cameraTerrainTiltSmartSwimFactor",
                                                    "realmList",
                                                    "uiscale",
                                                    "noSuchSetting"};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cvar_lookup(store, names[i++ & 7]));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CvarLookupByName);

struct Seen {
    size_t changes = 0;
};

static void BM_CvarSetWithObserver(benchmark::State& state) {
    korvath::platform::World world;
    world.insert_resource(cvar_store_new(0));
    world.insert_resource(Seen{});
    korvath::platform::add_observer(
        world, [](korvath::platform::On<CvarChanged>, korvath::platform::ResMut<Seen> seen) {
            ++seen->changes;
        });
    constexpr std::array<std::string_view, 2> values{"400", "500"};
    size_t i = 0;
    for (auto _ : state) {
        auto& store = world.resource_mut<CvarStore>();
        benchmark::DoNotOptimize(cvar_set(store, "farclip", values[i++ & 1], false));
        store.script_mirror.clear();
        cvar_deliver_changes(world);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["observed"] = static_cast<double>(world.resource<Seen>().changes);
}
BENCHMARK(BM_CvarSetWithObserver);

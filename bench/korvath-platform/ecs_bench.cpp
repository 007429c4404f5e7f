// The framework against plain packed arrays, in the same run.
//
//   ThreeSystems: 1,000,000 entities with Position and Velocity through three systems
//     (integrate, damp, bound) in a schedule, and the same three loops over two plain
//     arrays; the `ratio` counter is framework time / plain time (target: within 3).
//   SpawnDespawn: 1,000,000 entities with two components spawned, then despawned.
//   SpawnDespawnAmong300Types: the same for 100,000 entities in a world of 300 types.
//   OneShotWithInput: 100,000 runs of a registered one-shot system with an input value.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "korvath/platform/ecs.hpp"

using namespace korvath::platform;

namespace {

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};
constexpr int kEntities = 1'000'000;
constexpr float kDt = 1.0f / 60.0f;

inline void integrate(Position& p, const Velocity& v) {
    p.x += v.x * kDt;
    p.y += v.y * kDt;
    p.z += v.z * kDt;
}
inline void damp(Velocity& v) {
    v.x *= 0.99f;
    v.y *= 0.99f;
    v.z *= 0.99f;
}
inline void bound(Position& p) {
    if (p.y < 0) p.y = 0;
}

void integrate_system(Query<Position, const Velocity> q) {
    for (auto [p, v] : q) integrate(*p, v);
}
void damp_system(Query<Velocity> q) {
    for (auto v : q) damp(*v);
}
void bound_system(Query<Position> q) {
    for (auto p : q) bound(*p);
}

void BM_ThreeSystems(benchmark::State& state) {
    World world;
    std::vector<Position> plain_p(kEntities);
    std::vector<Velocity> plain_v(kEntities);
    for (int i = 0; i < kEntities; ++i) {
        Position p{float(i), float(i % 7) - 3, 0};
        Velocity v{1, float(i % 5) - 2, 0.5f};
        world.spawn(p, v);
        plain_p[i] = p;
        plain_v[i] = v;
    }
    Schedule schedule(label_of(Update{}));
    schedule.add_systems(chain(integrate_system, damp_system, bound_system));
    schedule.run(world);  // builds the schedule

    using Clock = std::chrono::steady_clock;
    double ecs = 0, plain = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        schedule.run(world);
        auto t1 = Clock::now();
        for (int i = 0; i < kEntities; ++i) integrate(plain_p[i], plain_v[i]);
        for (int i = 0; i < kEntities; ++i) damp(plain_v[i]);
        for (int i = 0; i < kEntities; ++i) bound(plain_p[i]);
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        ecs += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    auto n = double(state.iterations());
    state.counters["framework_ms"] = ecs / n * 1e3;
    state.counters["plain_ms"] = plain / n * 1e3;
    state.counters["ratio"] = ecs / plain;
}
BENCHMARK(BM_ThreeSystems)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SpawnDespawn(benchmark::State& state) {
    std::vector<Entity> entities(kEntities);
    for (auto _ : state) {
        World world;
        for (int i = 0; i < kEntities; ++i)
            entities[i] = world.spawn(Position{float(i), 0, 0}, Velocity{1, 0, 0});
        for (int i = 0; i < kEntities; ++i) world.despawn(entities[i]);
        benchmark::DoNotOptimize(world.entity_count());
    }
    state.SetItemsProcessed(state.iterations() * kEntities);
}
BENCHMARK(BM_SpawnDespawn)->Unit(benchmark::kMillisecond);

// Despawning with many component types in the world costs the entity's own components only.
template <int N>
struct Kind {
    int v;
};
template <int... I>
void make_storages(World& w, std::integer_sequence<int, I...>) {
    (w.storage_or_create<Kind<I>>(), ...);
}

void BM_SpawnDespawnAmong300Types(benchmark::State& state) {
    std::vector<Entity> entities(100'000);
    for (auto _ : state) {
        World world;
        make_storages(world, std::make_integer_sequence<int, 300>{});
        for (auto& e : entities) e = world.spawn(Kind<0>{1}, Kind<1>{2});
        for (Entity e : entities) world.despawn(e);
        benchmark::DoNotOptimize(world.entity_count());
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_SpawnDespawnAmong300Types)->Unit(benchmark::kMillisecond);

struct Event {
    std::uint32_t kind;
    std::uint64_t guid;
};
struct Sum {
    std::uint64_t total = 0;
};

void on_event(In<Event> ev, ResMut<Sum> sum, Local<std::uint32_t> count) {
    sum->total += ev->guid + ev->kind;
    ++*count;
}

void BM_OneShotWithInput(benchmark::State& state) {
    World world;
    world.insert_resource(Sum{});
    SystemId id = register_system(world, on_event);
    for (auto _ : state) {
        for (std::uint32_t i = 0; i < 100'000; ++i) {
            auto r = run_system_with(world, id, Event{i & 0xFF, i});
            benchmark::DoNotOptimize(r);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(BM_OneShotWithInput)->Unit(benchmark::kMillisecond);

}  // namespace

// The executors over one schedule, single- and multi-threaded (a compute pool of 4).
//
//   ScheduleOverhead: 32 small systems over 64 entities, some writing the same components and
//     resources; the time is mostly the executor's own.
//   ScheduleWork: 8 systems over 200,000 entities, pairs of them touching the same component.
//   ScheduleWithCommands: ScheduleWork and two systems spawning and despawning 16 entities a
//     frame through Commands.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "korvath/platform/ecs.hpp"
#include "korvath/platform/tasks.hpp"

using namespace korvath::platform;

namespace {

template <int N>
struct Part {
    float v = 1.0f;
};
struct Counter {
    std::uint64_t n = 0;
};
struct Spawned {};

template <int N>
void touch(Query<Part<N>> q) {
    for (auto p : q) p->v = p->v * 0.5f + 1.0f;
}
template <int N, int M>
void blend(Query<Part<N>, const Part<M>> q) {
    for (auto [a, b] : q) a->v = a->v * 0.5f + b.v * 0.25f;
}
template <int N>
void count(Query<const Part<N>> q, ResMut<Counter> c) {
    for (auto& p : q) c->n += p.v > 1.0f;
}

void spawn_some(Commands c) {
    for (int i = 0; i < 16; ++i) c.spawn(Spawned{}, Part<0>{});
}
void despawn_some(Query<Entity, With<Spawned>> q, Commands c) {
    for (Entity e : q) c.entity(e).despawn();
}

std::unique_ptr<World> make_world(int entities) {
    auto world = std::make_unique<World>();
    for (int i = 0; i < entities; ++i) world->spawn(Part<0>{}, Part<1>{}, Part<2>{}, Part<3>{});
    world->insert_resource(Counter{});
    world->insert_resource(ComputeTaskPool{std::make_shared<TaskPool>(4, "compute")});
    return world;
}

void add_work(Schedule& s) {
    s.add_systems(group(touch<0>, touch<1>, blend<2, 0>, blend<3, 1>, touch<2>, touch<3>,
                        count<0>, count<1>));
}

void run_frames(benchmark::State& state, World& world, Schedule& schedule) {
    schedule.set_executor(state.range(0) ? ExecutorKind::MultiThreaded
                                         : ExecutorKind::SingleThreaded);
    schedule.run(world);  // builds the schedule
    for (auto _ : state) schedule.run(world);
    state.SetLabel(state.range(0) ? "multi" : "single");
}

void BM_ScheduleOverhead(benchmark::State& state) {
    auto world = make_world(64);
    Schedule schedule(label_of(Update{}));
    for (int i = 0; i < 4; ++i) {
        schedule.add_systems(group(touch<0>, touch<1>, blend<2, 0>, blend<3, 1>, count<2>,
                                   count<3>, touch<2>, touch<3>));
    }
    run_frames(state, *world, schedule);
}
BENCHMARK(BM_ScheduleOverhead)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_ScheduleWork(benchmark::State& state) {
    auto world = make_world(200'000);
    Schedule schedule(label_of(Update{}));
    add_work(schedule);
    run_frames(state, *world, schedule);
}
BENCHMARK(BM_ScheduleWork)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ScheduleWithCommands(benchmark::State& state) {
    auto world = make_world(200'000);
    Schedule schedule(label_of(Update{}));
    schedule.add_systems(system(spawn_some));
    add_work(schedule);
    schedule.add_systems(system(despawn_some));
    run_frames(state, *world, schedule);
}
BENCHMARK(BM_ScheduleWithCommands)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

// One schedule on both executors: the same systems run in the same order wherever they
// conflict, and commands become visible at the same points, so the worlds end up the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "korvath/platform/ecs.hpp"
#include "korvath/platform/tasks.hpp"

using namespace korvath::platform;

namespace {

struct Pos {
    int x = 0;
};
struct Vel {
    int x = 0;
};
struct Health {
    int v = 0;
};
struct Log {
    std::vector<std::int64_t> lines;
};
struct Stack {
    std::vector<int> items;
};

void mover(Query<Pos, const Vel> q) {
    for (auto [p, v] : q) p->x += v.x;
}
void spawner(Local<int> frame, Commands c) {
    ++*frame;
    for (int i = 0; i < 3; ++i) c.spawn(Pos{*frame * 7 + i}, Vel{i - 1}, Health{10 + *frame % 5});
}
// An entity with nothing, alive from the flush that follows.
void spawn_empty(Local<int> frame, Commands c) {
    if (++*frame % 4 == 0) c.spawn();
}
void damage(Query<Health, const Pos> q) {
    for (auto [h, p] : q)
        if (p.x % 3 == 0) h->v -= 4;
}
// Reads only the change ticks of Health, which damage stamps.
void log_changed(Query<Entity, Changed<Health>> q, ResMut<Log> log) {
    for (Entity e : q) log->lines.push_back(std::int64_t(e.bits()) * 100);
}
void reaper(Query<Entity, const Health> q, Commands c) {
    for (auto [e, h] : q)
        if (h.v <= 0) c.entity(e).despawn();
}
void count_moving(Query<const Pos, With<Vel>> q, ResMut<Log> log) {
    log->lines.push_back(-std::int64_t(q.count()));
}
void log_added(Query<Entity, Added<Pos>> q, ResMut<Log> log) {
    for (Entity e : q) log->lines.push_back(std::int64_t(e.bits()) * 1000);
}
// The first holds the stack while the second waits for it; the third, unordered against both
// and touching only the log, must still run after the second, which also writes the log.
void push_stack(ResMut<Stack> s) {
    for (int i = 0; i < 1000; ++i) s->items.push_back(i);
    s->items.resize(s->items.size() - 999);
}
void log_stack(ResMut<Stack> s, ResMut<Log> log) { log->lines.push_back(s->items.size()); }
void log_marker(ResMut<Log> log) { log->lines.push_back(-7); }
// Sees the spawner's entities on the frame they are spawned.
void count_all(Query<Entity> q, ResMut<Stack> s) { s->items.push_back(int(q.count())); }

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull;
}

std::uint64_t world_hash(World& w) {
    std::vector<std::tuple<std::uint64_t, int, int, int>> rows;
    for (auto [e, p, v, h] : Query<Entity, Option<const Pos>, Option<const Vel>,
                                   Option<const Health>>(w))
        rows.emplace_back(e.bits(), p ? p->x : -1, v ? v->x : -1, h ? h->v : -1);
    std::sort(rows.begin(), rows.end());
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (auto [e, p, v, h] : rows) hash = mix(mix(mix(mix(hash, e), p), v), h);
    for (auto line : w.resource<Log>().lines) hash = mix(hash, std::uint64_t(line));
    for (auto item : w.resource<Stack>().items) hash = mix(hash, std::uint64_t(item));
    return hash;
}

std::uint64_t run_frames(ExecutorKind kind, int frames) {
    World world;
    world.insert_resource(ComputeTaskPool{std::make_shared<TaskPool>(4, "compute")});
    world.insert_resource(Log{});
    world.insert_resource(Stack{});
    for (int i = 0; i < 5; ++i) world.spawn(Pos{i}, Vel{1}, Health{8});
    Schedule schedule(label_of(Update{}));
    schedule.set_executor(kind);
    schedule.add_systems(group(push_stack, log_stack, log_marker));
    schedule.add_systems(group(spawner, spawn_empty, count_all, mover, damage, log_changed));
    schedule.add_systems(system(reaper).after(damage));
    schedule.add_systems(group(count_moving, log_added));
    for (int i = 0; i < frames; ++i) schedule.run(world);
    return world_hash(world);
}

}  // namespace

TEST(Executors, OneScheduleReachesTheSameWorldOnBoth) {
    const std::uint64_t single = run_frames(ExecutorKind::SingleThreaded, 40);
    for (int run = 0; run < 5; ++run)
        EXPECT_EQ(run_frames(ExecutorKind::MultiThreaded, 40), single) << "run " << run;
}

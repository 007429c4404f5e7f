// An idle frame does not allocate: schedules, messages, queries, conditions and the
// parallel executor reuse what they made in the first frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "korvath/platform/ecs.hpp"
#include "korvath/platform/tasks.hpp"

// The replacement pair below is malloc/free underneath; GCC cannot see that through inlining.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace korvath::platform;

namespace {
struct Pos {
    float x;
};
struct Vel {
    float x;
};
struct Tick1 {
    int n = 0;
};
struct Ping {
    int n;
};
enum class Mode : std::uint8_t { A, B };
struct Gated {};
}  // namespace

TEST(Allocation, AnIdleFrameDoesNotAllocate) {
    for (ExecutorKind kind : {ExecutorKind::SingleThreaded, ExecutorKind::MultiThreaded}) {
        App app;
        app.insert_resource(ComputeTaskPool{std::make_shared<TaskPool>(3, "compute")});
        app.init_resource<Tick1>().add_message<Ping>().insert_state(Mode::A);
        for (int i = 0; i < 100; ++i) app.world().spawn(Pos{float(i)}, Vel{1});
        app.set_executor(Update{}, kind);
        app.configure_sets(Update{}, set(Gated{}).run_if(in_state(Mode::A)));
        app.add_systems(Update{}, chain(
                                      [](Query<Pos, const Vel> q) {
                                          for (auto [p, v] : q) p->x += v.x;
                                      },
                                      [](ResMut<Tick1> t, MessageWriter<Ping> w) {
                                          if (++t->n % 1000 == 0) w.write(Ping{t->n});
                                      })
                                      .in_set(Gated{}));
        app.add_systems(Update{}, [](MessageReader<Ping> r, Commands) {
            for (auto& p : r.read()) (void)p;
        });
        app.add_systems(Update{}, system([](Res<Tick1>) {}).run_if(on_message<Ping>()));
        for (int i = 0; i < 5; ++i) app.update();
        allocations = 0;
        counting = true;
        for (int i = 0; i < 20; ++i) app.update();
        counting = false;
        EXPECT_EQ(allocations.load(), 0)
            << (kind == ExecutorKind::MultiThreaded ? "multi" : "single");
    }
}

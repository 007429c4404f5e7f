#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "korvath/platform/app.hpp"
#include "korvath/platform/task_pool_plugin.hpp"
#include "korvath/platform/time.hpp"

using namespace korvath::platform;
using namespace std::chrono_literals;

TEST(Time, ManualStepsAdvanceRealAndVirtualClocksWithTheCapAndPause) {
    App app;
    app.add_plugins(TimePlugin{});
    app.insert_resource(TimeUpdateStrategy{TimeUpdateStrategy::Kind::ManualDuration, {}, 100ms});
    app.update();  // the first frame has no delta
    EXPECT_EQ(app.world().resource<Time>().delta_secs_f64(), 0.0);
    app.update();
    app.update();
    EXPECT_NEAR(app.world().resource<Time>().elapsed_secs_f64(), 0.2, 1e-9);
    EXPECT_NEAR(app.world().resource<Time>().delta_secs_f64(), 0.1, 1e-9);

    app.world().resource<TimeUpdateStrategy>().duration = 1s;  // a stall
    app.update();
    EXPECT_NEAR(app.world().resource<RealTime>().delta_secs_f64(), 1.0, 1e-9);
    EXPECT_NEAR(app.world().resource<Time>().delta_secs_f64(), 0.25, 1e-9);  // capped

    app.world().resource<VirtualTime>().paused = true;
    app.update();
    EXPECT_EQ(app.world().resource<Time>().delta_secs_f64(), 0.0);
    EXPECT_NEAR(app.world().resource<Time>().elapsed_secs_f64(), 0.45, 1e-9);
}

TEST(Tasks, HandlesArePolledTakenAndCancelledWhenDropped) {
    TaskPool pool(1, "test");
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    // Occupy the single worker so that the next tasks wait in the queue.
    auto blocker = pool.spawn([&] {
        while (!release) std::this_thread::yield();
        return 1;
    });
    auto kept = pool.spawn([&] {
        ++ran;
        return 42;
    });
    {
        auto dropped = pool.spawn([&] { ran += 100; });
        EXPECT_FALSE(dropped.is_finished());
    }  // dropped before it started: it never runs
    EXPECT_FALSE(kept.is_finished());
    EXPECT_FALSE(kept.take());  // nothing yet
    release = true;
    EXPECT_EQ(blocker.wait(), 1);
    while (!kept.is_finished()) std::this_thread::yield();
    auto out = kept.take();
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, 42);
    EXPECT_FALSE(kept.valid());
    // The queue is drained in order: once this one ran, the dropped one had its turn.
    EXPECT_EQ(pool.spawn([] { return 0; }).wait(), 0);
    EXPECT_EQ(ran, 1);
}

TEST(Tasks, PoolSizesFollowTheCores) {
    TaskPoolOptions small{1}, big{32};
    EXPECT_EQ(small.io_threads(), 1u);
    EXPECT_EQ(small.compute_threads(), 1u);
    EXPECT_EQ(big.io_threads(), 4u);
    EXPECT_EQ(big.async_compute_threads(), 4u);
    EXPECT_EQ(big.compute_threads(), 24u);
    TaskPoolOptions fixed{32, 8, 2, 1};
    EXPECT_EQ(fixed.io_threads(), 8u);
    EXPECT_EQ(fixed.async_compute_threads(), 2u);
    EXPECT_EQ(fixed.compute_threads(), 1u);
}

TEST(Tasks, ParallelQueryWalkReachesEveryItemOnce) {
    struct Value {
        int v;
    };
    struct Step {
        int by;
    };
    App app;
    app.add_plugins(TaskPoolPlugin{TaskPoolOptions{8}});
    for (int i = 0; i < 50'000; ++i) {
        Entity e = app.world().spawn(Value{i});
        if (i % 3 == 0) app.world().insert(e, Step{2});
    }
    app.add_systems(Update{}, [](Query<Value, const Step> q, Res<ComputeTaskPool> pool) {
        par_for_each(q, *pool->pool, [](auto item) {
            auto [value, step] = item;
            value->v += step.by;
        }, 1000);
    });
    app.update();
    app.update();
    long changed = 0;
    for (auto [v, s] : Query<const Value, const Step>(app.world())) changed += v.v % 3 == 1;
    EXPECT_EQ(changed, 16'667);  // every stepped value moved by exactly 4
    long total = 0;
    for (auto& v : Query<const Value>(app.world())) total += v.v;
    long expected = 0;
    for (int i = 0; i < 50'000; ++i) expected += i + (i % 3 == 0 ? 4 : 0);
    EXPECT_EQ(total, expected);
}

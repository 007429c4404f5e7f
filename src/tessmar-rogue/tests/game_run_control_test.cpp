#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/run_control.hpp"

namespace tessmar::rogue::game {
namespace {

struct GameRunControl : ::testing::Test {
    FlatGround ground{68};
    game::Run run = make();

    game::Run make() {
        game::Run r = zone_run_create(testing::start_values(), ground);
        r.phase = RunPhase::playing;
        r.clock = 10;
        return r;
    }
    // One walker with 0.25 s left, one standing enemy, one dead walker.
    void add_units() {
        const Guid walker = spawn_enemy(run, 0, Position{0, 0, 68}).guid;
        find_enemy(run, walker)->move = {{0, 0, 68}, {10, 0, 68}, 9.75f, 0.5f};
        (void)spawn_enemy(run, 0, Position{5, 5, 68});
        const Guid dead = spawn_enemy(run, 0, Position{1, 1, 68}).guid;
        find_enemy(run, dead)->move = {{1, 1, 68}, {9, 1, 68}, 9.9f, 1};
        find_enemy(run, dead)->died_at = 9.95f;
        run.packets.clear();
    }
};

TEST_F(GameRunControl, PauseAndResumeOnlyTheWalkers) {
    add_units();
    const auto moving = moving_units(run);
    ASSERT_EQ(moving.size(), 2u);  // pause freezes the dead walker too; the halt of a run's end skips it
    EXPECT_FLOAT_EQ(moving[0].remaining, 0.25f);
    EXPECT_FLOAT_EQ(moving[0].position.x, 5);

    run_pause(run);
    EXPECT_EQ(run.phase, RunPhase::paused);
    EXPECT_EQ(run.packets.size(), 2u);
    EXPECT_EQ(run.events.back(), R"({"type":"paused"})");
    run_pause(run);  // already paused: nothing
    EXPECT_EQ(run.events.size(), 1u);

    run_unpause(run);
    EXPECT_EQ(run.phase, RunPhase::playing);
    EXPECT_EQ(run.packets.size(), 4u);
    EXPECT_EQ(run.events.back(), R"({"type":"unpaused"})");

    run.phase = RunPhase::choosing;
    run_pause(run);
    EXPECT_EQ(run.phase, RunPhase::choosing);
}

TEST_F(GameRunControl, LeaveHaltsAndReportsOnce) {
    add_units();
    run.phase = RunPhase::paused;
    run.clock = 12.5f;
    run.enemies[0].move.duration = 5;  // still walking at 12.5
    ASSERT_TRUE(run_leave(run));
    EXPECT_EQ(run.phase, RunPhase::dead);
    EXPECT_EQ(run.packets.size(), 1u);  // only the living walker stops
    EXPECT_EQ(run.enemies[0].move.duration, 0);
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_TRUE(run.events[0].starts_with(R"({"type":"defeat","time":12.500,)"));
    EXPECT_TRUE(run.events[0].ends_with(R"("left":true})"));
    EXPECT_FALSE(run_leave(run));
    units_halt(run);  // nothing is walking any more
    EXPECT_EQ(run.packets.size(), 1u);
}

TEST_F(GameRunControl, EndlessOnlyAfterVictory) {
    run_go_endless(run);
    EXPECT_FALSE(run.endless);
    run.phase = RunPhase::victory;
    run_go_endless(run);
    EXPECT_TRUE(run.endless);
    EXPECT_EQ(run.phase, RunPhase::playing);
    EXPECT_FLOAT_EQ(run.next_endless_boss_at, 310);
    EXPECT_EQ(run.packets.size(), 2u);
    EXPECT_EQ(run.hero_move_counter, 2u);
}

}  // namespace
}  // namespace tessmar::rogue::game

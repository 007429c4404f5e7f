#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/hero_movement.hpp"

namespace tessmar::rogue::game {
namespace {

struct GameHeroMovement : ::testing::Test {
    FlatGround ground{68};
    game::Run run = zone_run_create(testing::start_values(), ground);  // Elwynn, radius 120
    Position centre = zone_centre(run);

    Position at(float distance, float z = 68) { return {centre.x + distance, centre.y, z}; }
    bool battlefield_line_sent() {
        return std::any_of(run.packets.begin(), run.packets.end(), [](const proto::WorldPacket& p) {
            return std::string(p.body.begin(), p.body.end()).find("You cannot leave the battlefield.") != std::string::npos;
        });
    }
};

TEST_F(GameHeroMovement, FirstStepStartsTheRun) {
    run_move_hero(run, at(0.1f), 0);
    EXPECT_EQ(run.phase, RunPhase::ready);
    run_move_hero(run, at(0.4f), 0);
    EXPECT_EQ(run.phase, RunPhase::playing);
}

TEST_F(GameHeroMovement, BoundaryAndStaleReports) {
    run_move_hero(run, at(125), 0);
    EXPECT_FLOAT_EQ(run.position.x, centre.x + 125);
    EXPECT_FALSE(battlefield_line_sent());

    run_move_hero(run, at(131), 0);
    EXPECT_NEAR(run.position.x, centre.x + 126, 1e-2);
    EXPECT_FLOAT_EQ(run.position.z, 68.5f);
    EXPECT_TRUE(battlefield_line_sent());

    // Twelve reports from before the teleport are dropped, the thirteenth is taken.
    for (int i = 0; i < 12; ++i) {
        run_move_hero(run, at(120), 0);
        EXPECT_NEAR(run.position.x, centre.x + 126, 1e-2) << i;
    }
    run_move_hero(run, at(120), 0);
    EXPECT_FLOAT_EQ(run.position.x, centre.x + 120);
}

TEST_F(GameHeroMovement, FallingThroughTheGround) {
    run_move_hero(run, at(5, 68 - 14), 0);
    EXPECT_FLOAT_EQ(run.position.z, 54);
    run_move_hero(run, at(6, 68 - 16), 0);
    EXPECT_FLOAT_EQ(run.position.x, centre.x + 6);
    EXPECT_FLOAT_EQ(run.position.z, 68.5f);
}

TEST_F(GameHeroMovement, HostileNumbers) {
    const Position before = run.position;
    const float inf = std::numeric_limits<float>::infinity();
    run_move_hero(run, {std::nanf(""), 0, 0}, 0);
    run_move_hero(run, {0, inf, 0}, 0);
    EXPECT_EQ(run.position, before);
    run_move_hero(run, {1e30f, 1e30f, 68}, 0);  // turned back at the boundary
    EXPECT_LE(std::sqrt(distance2_xy(run.position, centre)), 126.1f);

    run.movement_guard.correction_pending = false;
    run_move_hero(run, at(1), std::nanf(""));
    EXPECT_TRUE(std::isfinite(run.facing));
    run_move_hero(run, at(2), -std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(run.facing, 1.5f * std::numbers::pi_v<float>, 1e-5);
    run_move_hero(run, at(3), 100);
    EXPECT_GE(run.facing, 0);
    EXPECT_LT(run.facing, 2 * std::numbers::pi_v<float>);
}

TEST_F(GameHeroMovement, StuckIndoorsWithKeysHeld) {
    game::Run indoor = zone_run_create(testing::start_values(1, "sm"), ground);
    indoor.phase = RunPhase::playing;
    const Position c = zone_centre(indoor);
    for (const uint32_t flags : {0x1u, 0x1001u}) {
        indoor.movement_guard = {};
        indoor.packets.clear();
        indoor.movement_flags = flags;
        for (int i = 0; i <= 16; ++i) {
            indoor.clock = static_cast<float>(i) * 0.1f;
            run_move_hero(indoor, {c.x + 0.1f * static_cast<float>(i % 2), c.y, 68}, 0);
        }
        EXPECT_EQ(indoor.packets.empty(), flags == 0x1001u) << flags;  // falling is never stuck
    }
}

}  // namespace
}  // namespace tessmar::rogue::game

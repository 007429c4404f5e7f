#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/experience.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameExperience, LevelNeed) {
    const std::pair<uint32_t, uint32_t> cases[] = {{0, 5}, {1, 5}, {2, 9}, {3, 14}, {5, 27}, {10, 69}, {20, 207}};
    for (auto [level, need] : cases) EXPECT_EQ(level_need(level), need) << level;
}

TEST(GameExperience, GrantsLevelOneAtATime) {
    struct Case {
        uint32_t grant;
        uint32_t level;
        uint32_t xp;
        size_t messages;
    };
    const Case cases[] = {{5, 2, 0, 1}, {13, 2, 8, 1}, {14, 3, 0, 2}, {4, 1, 4, 0}};
    testing::FlatGround ground(68);
    for (const Case& c : cases) {
        game::Run run = zone_run_create(testing::start_values(), ground);
        run_grant_xp(run, c.grant);
        EXPECT_EQ(run.level, c.level) << c.grant;
        EXPECT_EQ(run.experience, c.xp) << c.grant;
        EXPECT_EQ(run.pending_levelups, c.level - 1) << c.grant;
        EXPECT_EQ(run.packets.size(), c.messages) << c.grant;
        EXPECT_EQ(run.hero_fields.at(716), c.xp);
        EXPECT_EQ(run.hero_fields.at(717), level_need(c.level));
    }
}

TEST(GameExperience, LevelHealAndGainsText) {
    testing::FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);  // warrior, 230 health
    run.health = 100;
    run_grant_xp(run, 5);
    // Level 2 adds 9 health (which heals 9), then 20 % of 239.
    EXPECT_FLOAT_EQ(run.health, 100 + 9 + 0.2f * 239);
    ASSERT_EQ(run.healing_meter.size(), 1u);
    EXPECT_EQ(run.healing_meter[0].name, "Level Up");
    EXPECT_EQ(run.hero_fields.at(34), 2u);
    EXPECT_EQ(run.hero_fields.at(28), 239u);
    ASSERT_EQ(run.packets.size(), 1u);
    const std::string body(run.packets[0].body.begin(), run.packets[0].body.end());
    // The float's shortest text: 1.03 − 1 in single precision is not quite 0.03.
    EXPECT_NE(body.find("You have gained +2.9999971% damage, +9 maximum health and +0.08 health per second."),
              std::string::npos)
        << body;

    // A hero at full health records no heal.
    game::Run full = zone_run_create(testing::start_values(), ground);
    run_grant_xp(full, 5);
    EXPECT_TRUE(full.healing_meter.empty());
}

TEST(GameExperience, CapStopsLevels) {
    testing::FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.level = 99;
    run_grant_xp(run, 1000000);
    EXPECT_EQ(run.level, 99u);
    EXPECT_EQ(run.experience, 1000000u);
    EXPECT_EQ(run.pending_levelups, 0u);
    EXPECT_TRUE(run.packets.empty());
    EXPECT_EQ(run.hero_fields.at(717), level_need(99));
}

}  // namespace
}  // namespace tessmar::rogue::game

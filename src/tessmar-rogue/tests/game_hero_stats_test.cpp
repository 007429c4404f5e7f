#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/hero_stats.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameHeroStats, BaseBlock) {
    const HeroStats warrior11 = hero_base_stats(content::class_info(1), 10);
    EXPECT_FLOAT_EQ(warrior11.max_health, 320);
    EXPECT_FLOAT_EQ(warrior11.damage, 1.3f);
    EXPECT_FLOAT_EQ(warrior11.regeneration, 1.6f);
    const std::pair<float, uint32_t> tiers[] = {{0, 0}, {13, 0}, {14, 1}, {44, 3}, {200, 3}, {-5, 0}};
    for (auto [offset, tier] : tiers) EXPECT_EQ(hero_base_stats(content::class_info(9), offset).dot_stacks, tier) << offset;
}

TEST(GameHeroStats, RecalcLimitsAndHealth) {
    testing::FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);  // warrior, Human
    EXPECT_FLOAT_EQ(run.stats.max_health, 230);
    EXPECT_FLOAT_EQ(run.stats.crit, 0.05f);
    EXPECT_FLOAT_EQ(run.stats.experience, 1.1f);  // The Human Spirit

    run.bonuses = {{3, 1.25f}, {5, 0.6f}, {26, 0.5f}, {7, 5}};
    run.packets.clear();
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.stats.crit, 1);
    EXPECT_FLOAT_EQ(run.stats.crit_multiplier, 2.3f);
    EXPECT_FLOAT_EQ(run.stats.armour, 0.6f);
    EXPECT_FLOAT_EQ(run.stats.damage, 1 + 0.5f * (0.82f - 0.6f));
    EXPECT_FLOAT_EQ(run.stats.speed, 2.2f);
    ASSERT_EQ(run.packets.size(), 1u);  // run speed 15.4
    EXPECT_FLOAT_EQ(run.last_run_speed, 15.4f);

    // Gaining 50 maximum health heals 50; losing it never raises health.
    run.health = 100;
    run.upgrades = {{2, 50}};
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.health, 150);
    run.upgrades.clear();
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.health, 150);
    run.health = 230;
    run.upgrades = {{2, -100}};
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.health, 130);
    EXPECT_EQ(run.hero_fields.at(28), 130u);
}

TEST(GameHeroStats, SpeedBuffSendsOneChangeEachWay) {
    testing::FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.buffs.push_back({23451, 0, 0, 10});
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.last_run_speed, 1.6f * 7);
    hero_stats_recalc(run);
    run.clock = 10;  // expired
    hero_stats_recalc(run);
    EXPECT_FLOAT_EQ(run.last_run_speed, 7);
    EXPECT_EQ(run.packets.size(), 2u);
    EXPECT_EQ(run.speed_change_counter, 2u);
}

}  // namespace
}  // namespace tessmar::rogue::game

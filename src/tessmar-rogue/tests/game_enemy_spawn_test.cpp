#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameEnemySpawn, LiveCapFollowsDensity) {
    testing::FlatGround ground(68);
    const std::pair<uint16_t, uint32_t> cases[] = {{50, 50}, {100, 50}, {150, 75}, {200, 100}, {240, 120}, {500, 120}};
    for (auto [density, cap] : cases) {
        StartValues s = testing::start_values();
        s.options.density = density;
        game::Run run = zone_run_create(s, ground);
        EXPECT_EQ(live_enemy_cap(run), cap) << density;
        for (uint32_t i = 0; i < cap; ++i) ASSERT_TRUE(spawn_enemy(run, 0, std::nullopt).spawned);
        const size_t packets = run.packets.size();
        EXPECT_FALSE(spawn_enemy(run, 0, std::nullopt).spawned);
        EXPECT_EQ(run.packets.size(), packets);
    }
}

TEST(GameEnemySpawn, StatsGuidAndPlacement) {
    testing::FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    const Spawned s = spawn_enemy(run, 99, Position{1, 2, 3});
    ASSERT_TRUE(s.spawned);
    const Enemy& e = run.enemies.back();
    EXPECT_EQ(e.kind, &run.zone->enemies.back());  // clamped to the last kind
    EXPECT_EQ(s.guid, 0xF130000000000000ull | (uint64_t{611} << 24) | 11u);
    EXPECT_FLOAT_EQ(e.move.at(5).x, 1);
    EXPECT_TRUE(e.elite);
    EXPECT_FLOAT_EQ(e.health, 0.82f * 4.8f * e.kind->health_factor);

    const Enemy& normal = run.enemies[spawn_enemy(run, 0, std::nullopt).spawned ? 1 : 0];
    EXPECT_FLOAT_EQ(normal.health, 0.82f * 4.95f * normal.kind->health_factor);
    const Position p = normal.move.to;
    const float d = std::sqrt(distance2_xy(p, run.position));
    EXPECT_GE(d, 12);
    EXPECT_LT(d, 36);
    EXPECT_EQ(p.z, 68);

    run.creature_serial = 0xFFFFFF;
    EXPECT_EQ(spawn_enemy(run, 0, Position{}).guid & 0xFFFFFF, 0u);
}

TEST(GameEnemySpawn, HealthCurveAndOvertime) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    content::EnemyKindDef kind;
    run.clock = 600;  // minute 10: the curve gives ×12.64, ×11.54 for elites
    EXPECT_NEAR(enemy_spawn_health(run, kind), 0.82f * 12.64f * 4.95f, 1e-3f);
    kind.elite = true;
    EXPECT_NEAR(enemy_spawn_health(run, kind), 0.82f * 11.54f * 4.8f, 1e-3f);
    // A zone with late growth adds (1 + g × (t / 20)²).
    game::Run late = zone_run_create(testing::start_values(1, "naxx"), ground);
    late.clock = 600;
    EXPECT_NEAR(enemy_spawn_health(late, kind), 6.25f * 11.54f * 4.8f * (1 + 0.4f * 0.25f), 1e-2f);
    // Endless minutes past the final boss grow health by 1.22 a minute.
    run.endless = true;
    run.final_boss_down = true;
    run.final_boss_down_at = 480;
    EXPECT_NEAR(enemy_spawn_health(run, kind), 1.22f * 1.22f * 0.82f * 11.54f * 4.8f, 1e-3f);
}

TEST(GameEnemySpawn, KindWeights) {
    content::EnemyKindDef kind;
    kind.spawn_cost = 2;
    kind.unlock_minute = std::numeric_limits<float>::infinity();
    EXPECT_FLOAT_EQ(enemy_kind_weight(kind, 30), 0.5f);
    kind.unlock_minute = 2;
    EXPECT_FLOAT_EQ(enemy_kind_weight(kind, 4), 1.0f);
    EXPECT_FLOAT_EQ(enemy_kind_weight(kind, 100), 2.0f);

    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    const RunRandom before = run.rng;
    EXPECT_EQ(pick_enemy_kind(run, {}, 3), 0u);
    EXPECT_EQ(run.rng, before);
    const size_t only[] = {7};
    EXPECT_EQ(pick_enemy_kind(run, only, 0), 7u);
}

TEST(GameEnemySpawn, WallsAndMissingGroundFallBack) {
    // Everything blocked: every attempt fails and the ring point's last draw stands.
    testing::FlatGround walls(68, [](float, float) { return true; });
    game::Run run = zone_run_create(testing::start_values(), walls);
    const Position p = pick_spawn_point(run, 26, 36, 0.5f);
    EXPECT_EQ(p.z, 68);
    GroundWithoutData none(68);
    game::Run bare = zone_run_create(testing::start_values(), none);
    EXPECT_EQ(bare.position.z, 68);
    EXPECT_TRUE(spawn_enemy(bare, 0, std::nullopt).spawned);
}

}  // namespace
}  // namespace tessmar::rogue::game

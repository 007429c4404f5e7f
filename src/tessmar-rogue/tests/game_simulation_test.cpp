#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/simulation.hpp"

namespace tessmar::rogue::game {
namespace {

size_t live(const game::Run& run) {
    return static_cast<size_t>(std::count_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.alive(); }));
}

TEST(GameSimulation, ReadyRunOnlySyncsUntilStarted) {
    testing::FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    simulation_tick(run, 0.1f);
    EXPECT_EQ(run.phase, RunPhase::ready);
    EXPECT_EQ(run.clock, 0);
    EXPECT_TRUE(run.enemies.empty());

    // Timers of a new run.
    EXPECT_EQ(run.next_shrine_at, 40);
    EXPECT_EQ(run.next_cache_at, 60);
    EXPECT_EQ(run.next_event_at, 60);
    EXPECT_EQ(run.next_elite_at, 240);

    // A step that is no time at all moves nothing, however it is written.
    run.start_pending = true;
    simulation_tick(run, std::nanf(""));
    EXPECT_EQ(run.clock, 0);
    simulation_tick(run, 0.1f);
    EXPECT_EQ(run.phase, RunPhase::playing);
    EXPECT_FALSE(run.start_pending);
    ASSERT_FALSE(run.events.empty());
    EXPECT_EQ(run.events[0], R"({"type":"start"})");
    EXPECT_GE(run.enemies.size(), 4u);
    EXPECT_EQ(std::count_if(run.pickups.begin(), run.pickups.end(), [](const Pickup& p) { return p.kind == 2; }), 2);
    EXPECT_GE(run.magnet_schedule.size(), 2u);
    EXPECT_LE(run.magnet_schedule.size(), 3u);
    EXPECT_FLOAT_EQ(run.clock, 0.1f);
}

TEST(GameSimulation, CompanionsStandInFormation) {
    FlatGround ground(68);
    const CompanionDef dog{3000, 1234, 0.8f};
    StartValues start = testing::start_values();
    start.companions = {{&dog, 1}, {&dog, 2}};
    game::Run run = zone_run_create(start, ground);
    run_start(run);
    ASSERT_EQ(run.companions.size(), 2u);
    const Companion& second = run.companions[1];
    EXPECT_FLOAT_EQ(second.formation_angle, 1.5f * std::numbers::pi_v<float>);
    const Position p = second.move.at(run.clock);
    EXPECT_NEAR(std::sqrt(distance2_xy(p, run.position)), 2, 1e-3);  // f32 far from the origin
    EXPECT_NEAR(std::atan2(p.y - run.position.y, p.x - run.position.x),
                std::remainder(run.facing + 1.5f * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>), 1e-3);
    EXPECT_EQ(second.guid >> 24 & 0xFFFFFF, 3000u);
    EXPECT_EQ(second.instinct, 2);
    EXPECT_FLOAT_EQ(second.next_think_at, 1);
}

TEST(GameSimulation, StartingSummonsSpreadBehindTheHero) {
    FlatGround ground(68);
    const SummonDef wolf{3100, 4321, 1, 1.5f};
    StartValues start = testing::start_values();
    for (int i = 0; i < 3; ++i) start.effects.push_back({29, 0, 0, 0, {}, "", "", 0, &wolf});
    game::Run run = zone_run_create(start, ground);
    run.facing = 0;
    run_start(run);
    ASSERT_EQ(run.summons.size(), 3u);
    const float pi = std::numbers::pi_v<float>;
    const float angles[] = {0.75f * pi, 0.9166667f * pi, 1.0833333f * pi};
    for (size_t i = 0; i < 3; ++i) {
        const Position p = run.summons[i].move.to;
        EXPECT_NEAR(std::sqrt(distance2_xy(p, run.position)), 2.5f, 1e-3) << i;
        const float a = std::atan2(p.y - run.position.y, p.x - run.position.x);
        EXPECT_NEAR(std::cos(a), std::cos(angles[i]), 1e-3) << i;
        EXPECT_NEAR(std::sin(a), std::sin(angles[i]), 1e-3) << i;
    }
}

TEST(GameSimulation, ShowcaseBringsEveryAbilityAndAllBosses) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(8), ground);
    run.showcase = true;
    run_start(run);
    EXPECT_EQ(run.slots.size(), content::class_info(8).abilities.size());
    EXPECT_EQ(std::count_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.boss; }), 5);
    EXPECT_EQ(run.next_boss, 5u);
}

TEST(GameSimulation, FreeLevelsAndAuraDurations) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.phase = RunPhase::playing;
    run.director_disabled = true;
    run.experience = 3;
    run.free_levels_owed = 1;
    run.bank_levels = true;  // the levels are stored: no offer stops the run
    run.buffs = {{1111, 8, 0, 5.0f}};
    run.effects = {{25, 0, 0, 0, {}, "Talent", "", 2222}};  // permanent: never timed
    const auto durations = [&] {
        const auto n = std::count_if(run.packets.begin(), run.packets.end(),
                                     [](const proto::WorldPacket& p) { return p.opcode == 0x137; });
        run.packets.clear();
        return n;
    };
    simulation_tick(run, 0.1f);
    EXPECT_EQ(run.level, 2u);  // 2 experience were missing
    EXPECT_EQ(run.experience, 0u);
    EXPECT_EQ(run.pending_free_choices, 1u);
    EXPECT_EQ(durations(), 1);  // the run just started running: the timed buff once
    simulation_tick(run, 0.1f);
    EXPECT_EQ(durations(), 0);
    run.buffs[0].ends_at = 9;
    simulation_tick(run, 0.1f);
    EXPECT_EQ(durations(), 1);

    // Experience past the need still grants 1 per owed level.
    run.experience = 50;
    run.free_levels_owed = 1;
    const uint32_t level = run.level;
    simulation_tick(run, 0.1f);
    EXPECT_GT(run.level, level);
}

TEST(GameSimulation, DirectorAtMinuteZero) {
    testing::FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.phase = RunPhase::playing;
    run.spawn_budget = 0;
    director_step(run, 0.025f);
    EXPECT_FLOAT_EQ(run.spawn_budget, 0.54f * 0.025f);
    EXPECT_EQ(live(run), 3u);  // top-up wants 4, at most 3 a tick
    director_step(run, 0.025f);
    EXPECT_EQ(live(run), 4u);
    director_step(run, 0.025f);
    EXPECT_EQ(live(run), 4u);

    // The elite timer at 240 s: one elite, one announcement, re-armed 45 s on.
    run.clock = 240;
    run.packets.clear();
    const size_t before = run.enemies.size();
    director_step(run, 0.025f);
    ASSERT_GT(run.enemies.size(), before);
    EXPECT_TRUE(std::any_of(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.elite; }));
    EXPECT_FLOAT_EQ(run.next_elite_at, 285);
}

TEST(GameSimulation, BossesEnterAtTheirMinute) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.phase = RunPhase::playing;
    run.clock = 179.9f;
    director_step(run, 0.025f);
    EXPECT_EQ(run.next_boss, 0u);
    run.clock = 180;
    run.packets.clear();
    director_step(run, 0.025f);
    ASSERT_EQ(run.next_boss, 1u);
    ASSERT_EQ(run.events.size(), 1u);
    EXPECT_EQ(run.events[0], R"({"type":"boss","name":"Hogger","final":false})");
    const auto boss = std::find_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.boss; });
    ASSERT_NE(boss, run.enemies.end());
    EXPECT_FLOAT_EQ(boss->max_health, run.zone->bosses[0].health_factor * 5.75f * 0.82f);  // no time curve
    EXPECT_FLOAT_EQ(boss->stunned_until, 181.5f);
    const auto sound = std::find_if(run.packets.begin(), run.packets.end(),
                                    [](const proto::WorldPacket& p) { return p.opcode == 0x2D2; });
    EXPECT_NE(sound, run.packets.end());

    run.clock = 16 * 60;
    run.events.clear();
    director_step(run, 0.025f);
    EXPECT_EQ(run.next_boss, 5u);
    ASSERT_EQ(run.events.size(), 4u);
    EXPECT_EQ(run.events.back(), R"({"type":"boss","name":"Edwin VanCleef","final":true})");
}

TEST(GameSimulation, DamageFloorsMetersAndRewards) {
    testing::FlatGround ground(68);
    StartValues s = testing::start_values();
    s.options.density = 200;
    game::Run run = zone_run_create(s, ground);
    run.phase = RunPhase::playing;
    const Guid a = spawn_enemy(run, 0, Position{1, 0, 68}).guid;
    find_enemy(run, a)->health = 10;
    damage_enemy(run, {a, 133, 2, false, false, 0});
    EXPECT_FLOAT_EQ(find_enemy(run, a)->health, 9);  // a hit deals at least 1
    damage_enemy(run, {a, 133, 2, false, false, 50});
    EXPECT_DOUBLE_EQ(run.damage_dealt, 51);
    ASSERT_EQ(run.damage_meter.size(), 1u);
    EXPECT_EQ(run.damage_meter[0].name, "Other");  // a warrior owns no spell 133
    EXPECT_DOUBLE_EQ(run.damage_meter[0].amount, 10);
    EXPECT_EQ(run.kills, 1u);
    // Experience of kind value 1 at density 200 is 0.825: 0 or 1 after the draw.
    ASSERT_FALSE(run.pickups.empty());
    EXPECT_LE(run.pickups[0].amount, 1u);
    damage_enemy(run, {a, 133, 2, false, false, 50});  // already dead: nothing changes
    EXPECT_DOUBLE_EQ(run.damage_dealt, 51);
}

TEST(GameSimulation, FinalBossEndsTheRunOnceUnlessEndless) {
    for (const bool endless : {false, true}) {
        testing::FlatGround ground(68);
        game::Run run = zone_run_create(testing::start_values(), ground);
        run.phase = RunPhase::playing;
        run.endless = endless;
        run.director_disabled = true;
        Enemy boss;
        boss.boss = &run.zone->bosses[4];
        boss.guid = 0xF130000000000001ull;
        boss.health = boss.max_health = 5;
        boss.elite = true;
        run.enemies.push_back(boss);
        run.magnet_schedule = {{0, 100}};
        damage_enemy(run, {boss.guid, 133, 2, false, false, 50});
        EXPECT_TRUE(run.final_boss_down);
        // Experience 80 and money 60 for the first boss, and the magnet that was due.
        ASSERT_EQ(run.pickups.size(), 3u);
        EXPECT_EQ(run.pickups[0].amount, 80u);
        EXPECT_EQ(run.pickups[1].amount, 60u);
        EXPECT_EQ(run.pickups[2].kind, 3u);
        EXPECT_TRUE(run.magnet_schedule.empty());
        ASSERT_EQ(run.events.size(), 1u);
        EXPECT_EQ(run.events[0], R"({"type":"bossdown","name":"Edwin VanCleef"})");
        run.packets.clear();
        simulation_tick(run, 0.05f);
        simulation_tick(run, 0.05f);
        EXPECT_EQ(run.phase, endless ? RunPhase::playing : RunPhase::victory);
        const auto roots = std::count_if(run.packets.begin(), run.packets.end(),
                                         [](const proto::WorldPacket& p) { return p.opcode == 0xE8; });
        EXPECT_EQ(roots, endless ? 0 : 1);
        const auto victories = std::count_if(run.events.begin(), run.events.end(),
                                             [](const std::string& e) { return e.starts_with(R"({"type":"victory",)"); });
        EXPECT_EQ(victories, endless ? 0 : 1);
    }
}

// One scripted run: a sturdy hero walks a slow circle in steps of 25 ms and takes the first card
// of every offer; the queues are folded into the hash and drained each tick as the server would.
uint64_t scripted_run_hash(uint64_t seed, int ticks) {
    offers::reset_item_entries();
    testing::FlatGround ground(68);
    StartValues start = testing::start_values(8, "elwynn", seed);
    start.bonuses = {{2, 20}};
    game::Run run = zone_run_create(start, ground);
    run.start_pending = true;
    const Position centre = run.position;
    uint64_t acc = 0;
    for (int i = 0; i < ticks; ++i) {
        const float a = static_cast<float>(i) * 0.002f;
        run.position = {centre.x + 10 * std::cos(a), centre.y + 10 * std::sin(a), centre.z};
        simulation_tick(run, 0.025f);
        if (run.phase == RunPhase::choosing) offers::apply_offer_pick(run, run.offers, 0);
        acc = acc * 1099511628211ull ^ run_state_hash(run);
        run.packets.clear();
        run.events.clear();
    }
    EXPECT_EQ(run.phase, RunPhase::playing);
    EXPECT_GT(run.kills, 30u);
    EXPECT_GT(run.level, 3u);
    return acc;
}

TEST(GameSimulation, SameSeedSameRun) {
    const uint64_t first = scripted_run_hash(1234, 4000);
    EXPECT_EQ(first, scripted_run_hash(1234, 4000));
    EXPECT_NE(first, scripted_run_hash(1235, 4000));
    EXPECT_EQ(first, 13577743445053254348ull);  // pinned: a change here is a change of behaviour
}

}  // namespace
}  // namespace tessmar::rogue::game

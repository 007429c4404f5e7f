#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/hero_damage.hpp"

namespace tessmar::rogue::game {
namespace {

struct GameHeroDamage : ::testing::Test {
    FlatGround ground{68};
    game::Run run = make();

    game::Run make() {
        game::Run r = zone_run_create(testing::start_values(), ground);  // warrior, Human
        r.phase = RunPhase::playing;
        r.stats.armour = 0;
        return r;
    }
    size_t defeats() {
        return static_cast<size_t>(std::count_if(run.events.begin(), run.events.end(),
                                                 [](const std::string& e) { return e.starts_with(R"({"type":"defeat")"); }));
    }
};

TEST_F(GameHeroDamage, ShieldBreaksAndImmunityIgnoresAll) {
    run.shield = 50;
    run.buffs = {{17, 7, 0, 100}};
    hero_take_damage(run, 0, false, 80);
    EXPECT_EQ(run.shield, 0);
    EXPECT_FLOAT_EQ(run.health, 230 - 30);
    EXPECT_TRUE(run.buffs.empty());
    EXPECT_DOUBLE_EQ(run.damage_taken_by.at("area"), 30);

    run.buffs = {{642, 11, 0, 100}};
    hero_take_damage(run, 0, false, 80);
    EXPECT_FLOAT_EQ(run.health, 200);
    EXPECT_DOUBLE_EQ(run.damage_taken, 30);
}

TEST_F(GameHeroDamage, MeterSourcesAndThorns) {
    const Guid mob = spawn_enemy(run, 0, Position{1, 0, 68}).guid;
    const Guid elite = spawn_enemy(run, 11, Position{2, 0, 68}).guid;
    hero_take_damage(run, mob, true, 1);
    hero_take_damage(run, mob, false, 2);
    hero_take_damage(run, elite, true, 4);
    EXPECT_DOUBLE_EQ(run.damage_taken_by.at("mob melee"), 1);
    EXPECT_DOUBLE_EQ(run.damage_taken_by.at("mob spell"), 2);
    EXPECT_DOUBLE_EQ(run.damage_taken_by.at("elite"), 4);

    run.buffs = {{467, 12, 3, 100}};
    const float mob_health = find_enemy(run, mob)->health;
    hero_take_damage(run, mob, false, 1);  // thorns never answer a spell
    EXPECT_FLOAT_EQ(find_enemy(run, mob)->health, mob_health);
    hero_take_damage(run, mob, true, 1);
    EXPECT_FLOAT_EQ(find_enemy(run, mob)->health, mob_health - 3 * run.stats.damage);
}

TEST_F(GameHeroDamage, CheatDeathThenSoulstoneThenDefeat) {
    run.effects = {{19, 0, 60, 0.3f, {}, "Cheat Death", "", 0, nullptr, 2}};
    run.lives_left = 1;
    hero_take_damage(run, 0, false, 1000);
    EXPECT_FLOAT_EQ(run.health, 0.3f * 230);
    EXPECT_FLOAT_EQ(run.cheat_death_lockout_until, 60);
    ASSERT_FALSE(run.buffs.empty());
    EXPECT_EQ(run.buffs.back().kind, 11u);

    run.clock = 5;  // immunity over, cheat death locked: the Soulstone
    hero_take_damage(run, 0, false, 1000);
    EXPECT_FLOAT_EQ(run.health, 115);
    EXPECT_EQ(run.lives_left, 0u);
    EXPECT_EQ(run.phase, RunPhase::playing);

    hero_take_damage(run, 0, false, 1000);
    EXPECT_EQ(run.phase, RunPhase::dead);
    EXPECT_EQ(run.health, 0);
    EXPECT_EQ(defeats(), 1u);
    hero_take_damage(run, 0, false, 1000);  // a dead run takes nothing more
    EXPECT_EQ(defeats(), 1u);
}

TEST_F(GameHeroDamage, LastMomentSaves) {
    game::Run elf = zone_run_create([] {
        StartValues s = testing::start_values();
        s.race_id = 4;  // Shadowmeld: an immunity ability
        return s;
    }(), ground);
    elf.phase = RunPhase::playing;
    elf.racial.timer = 0;
    hero_take_damage(elf, 0, false, 10000);
    EXPECT_FLOAT_EQ(elf.health, 1);
    EXPECT_GT(elf.racial.timer, 0);
    EXPECT_EQ(elf.phase, RunPhase::playing);

    run.god_mode = true;
    hero_take_damage(run, 0, false, 10000);
    EXPECT_FLOAT_EQ(run.health, 1);
    EXPECT_EQ(run.phase, RunPhase::playing);
}

}  // namespace
}  // namespace tessmar::rogue::game

#include <gtest/gtest.h>

#include <cmath>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/ability_fire.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"

namespace tessmar::rogue::game {
namespace {

struct GameAbilityFire : ::testing::Test {
    testing::FlatGround ground{0};
    game::Run run = make();

    game::Run make() {
        game::Run r = zone_run_create(testing::start_values(8), ground);  // mage
        r.phase = RunPhase::playing;
        r.position = {0, 0, 0};
        r.facing = 0;
        r.stats.crit = 0;  // no critical hits unless a test wants them
        return r;
    }
    // The reference holds until the next enemy is added.
    Enemy& add(float x, float y, float health = 100, float max_health = 100) {
        const Guid g = spawn_enemy(run, 0, Position{x, y, 0}).guid;
        Enemy& e = *find_enemy(run, g);
        e.health = health;
        e.max_health = max_health;
        e.elite = false;
        return e;
    }
    AbilitySlot slot(std::string_view key) { return content::fresh_ability_instance(content::ability_by_name(key)); }
    std::vector<Guid> damaged() {
        std::vector<Guid> out;
        for (const Enemy& e : run.enemies) {
            if (e.health < e.max_health) out.push_back(e.guid);
        }
        return out;
    }
};

TEST_F(GameAbilityFire, StrikePriorityBossesThenElitesThenTheWoundedCluster) {
    const Guid boss1 = add(5, 0).guid;
    const Guid boss2 = add(6, 0).guid;
    const Guid elite = add(6.5f, 0).guid;
    find_enemy(run, elite)->elite = true;
    for (int i = 0; i < 10; ++i) add(2, static_cast<float>(i) * 0.1f);
    find_enemy(run, boss1)->boss = &run.zone->bosses[0];
    find_enemy(run, boss2)->boss = &run.zone->bosses[1];

    const auto targets = ability_targets(run, run.position, 7);
    ASSERT_GE(targets.size(), 3u);
    EXPECT_EQ(targets[0], boss1);
    EXPECT_EQ(targets[1], boss2);
    EXPECT_EQ(targets[2], elite);
    ASSERT_TRUE(fire_ability(run, slot("cleave")));  // three targets
    EXPECT_EQ(damaged(), (std::vector<Guid>{boss1, boss2, elite}));

    // Among normal enemies the wounded one near the nearest comes first.
    run.enemies.clear();
    const Guid fresh = add(5, 0).guid;
    const Guid wounded = add(8, 0, 10).guid;
    const auto order = ability_targets(run, run.position, 10);
    EXPECT_EQ(order, (std::vector<Guid>{wounded, fresh}));
    // An enemy not yet active is hit only when nothing else is left.
    find_enemy(run, wounded)->active_from = 100;
    EXPECT_EQ(ability_targets(run, run.position, 10).back(), wounded);
}

TEST_F(GameAbilityFire, ExecuteDoublesBelowThirtyPercent) {
    AbilitySlot exec = slot("execute");
    Enemy& low = add(3, 0, 29, 100);
    const float expect = 117 * 1.4f * run.stats.damage * 2;
    ASSERT_TRUE(fire_ability(run, exec));
    EXPECT_FLOAT_EQ(run.damage_dealt, expect);
    EXPECT_FALSE(low.alive());
}

TEST_F(GameAbilityFire, NovaHealsWithoutTargetsOthersNeedOne) {
    AbilitySlot nova = slot("holy_nova");
    run.health = 100;
    EXPECT_TRUE(fire_ability(run, nova));
    EXPECT_FLOAT_EQ(run.health, 100 + 0.03f * run.stats.max_health);
    EXPECT_EQ(run.packets.size(), 1u);
    EXPECT_FALSE(fire_ability(run, slot("frost_nova")));
    EXPECT_FALSE(fire_ability(run, slot("fireball")));
    EXPECT_FALSE(fire_ability(run, slot("polymorph")));  // specials keep their own rule
}

TEST_F(GameAbilityFire, ConeHitsInFrontOnly) {
    const Guid front = add(5, 1).guid;
    add(-5, 0);        // behind
    add(0.005f, 0);    // standing on the hero
    add(20, 0);        // beyond reach
    ASSERT_TRUE(fire_ability(run, slot("cone_of_cold")));
    EXPECT_EQ(damaged(), std::vector<Guid>{front});
}

TEST_F(GameAbilityFire, TargetCountAndReach) {
    for (int i = 0; i < 5; ++i) add(2 + static_cast<float>(i), 0);
    run.stats.extra_projectiles = 3;
    ASSERT_TRUE(fire_ability(run, slot("fireball")));  // targets 1 + 3 extra
    EXPECT_EQ(damaged().size(), 4u);

    // A row without a target count hits one target whatever the hero's extra targets.
    for (Enemy& e : run.enemies) e.health = e.max_health;
    content::AbilityDef single = content::ability_by_name("cleave");
    single.targets = 0;
    AbilitySlot one = slot("cleave");
    one.def = &single;
    ASSERT_TRUE(fire_ability(run, one));
    EXPECT_EQ(damaged().size(), 1u);

    AbilitySlot wide = slot("frost_nova");
    wide.area = 9;  // radius 10 → 90
    EXPECT_NEAR(ability_reach(run, wide, 10), 70 + 10 * std::log(3.0f), 1e-4);
    EXPECT_FLOAT_EQ(ability_reach(run, wide, 5), 45);
}

TEST_F(GameAbilityFire, CriticalHitsMultiply) {
    run.stats.crit = 1;
    add(3, 0, 10000, 10000);
    ASSERT_TRUE(fire_ability(run, slot("fireball")));
    EXPECT_FLOAT_EQ(run.damage_dealt, 60 * 1.4f * run.stats.damage * run.stats.crit_multiplier);
}

TEST_F(GameAbilityFire, EffectScaling) {
    struct Case {
        std::string_view key;
        ScaledEffect want;
    };
    const Case cases[] = {
        {"thunder_clap", {1, 0.5f, 3 * 1.5f}},      // slow: duration scaled
        {"frost_nova", {2, 3 * 2.0f, 0}},           // root: strength scaled
        {"demo_shout", {10, 0.7f, 6 * 1.5f}},       // weaken: strength scaled, duration too
        {"insect_swarm", {10, 0.3f, 12 * 1.5f}},
        {"fear", {4, 4, 0}},                        // fear: unchanged
    };
    for (const Case& c : cases) {
        AbilitySlot s = slot(c.key);
        s.power = 2;
        s.duration = 1.5f;
        EXPECT_EQ(ability_effect_scaled(s), c.want) << c.key;
    }
    AbilitySlot strong = slot("demo_shout");
    strong.power = 5;
    EXPECT_FLOAT_EQ(ability_effect_scaled(strong).a, 0.9f);
}

}  // namespace
}  // namespace tessmar::rogue::game

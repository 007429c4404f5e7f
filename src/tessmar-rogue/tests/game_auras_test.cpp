#include <gtest/gtest.h>

#include <limits>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/auras.hpp"

namespace tessmar::rogue::game {
namespace {

struct GameAuras : ::testing::Test {
    FlatGround ground{0};
    game::Run run = zone_run_create(testing::start_values(), ground);
    size_t written() {
        const size_t n = run.hero_fields.size();
        run.hero_fields.clear();
        return n;
    }
};

TEST_F(GameAuras, FirstSyncWritesEveryFieldThenOnlyChanges) {
    hero_aura_slots_sync(run);
    EXPECT_EQ(written(), 48u + 6u + 12u);
    hero_aura_slots_sync(run);
    EXPECT_EQ(written(), 0u);
    run.buffs.push_back({1234, 8, 0.1f, 5});
    hero_aura_slots_sync(run);
    EXPECT_EQ(run.hero_fields.at(47), 1234u);
    EXPECT_EQ(run.hero_fields.at(95), 9u);
    EXPECT_EQ(written(), 2u);  // spell and flags; one application is byte 0
}

TEST_F(GameAuras, OverflowOrderAndStacks) {
    for (uint32_t i = 0; i < 40; ++i) run.buffs.push_back({1000 + i, 8, 0, 10});
    run.effects.push_back({25, 0, 0, 0, {}, "Talent", "", 777});
    hero_aura_slots_sync(run);
    EXPECT_EQ(run.aura_slots[31]->spell, 1031u);
    EXPECT_FALSE(run.aura_slots[32].has_value());  // the kind-25 aura is cut off

    run.buffs.clear();
    run.effects = {{15, 0, 0.01f, 0, {}, "Flurry", "", 0}};
    run.stacks = {{0, 300, 10}};
    hero_aura_slots_sync(run);
    ASSERT_TRUE(run.aura_slots[0].has_value());
    EXPECT_EQ(run.aura_slots[0]->spell, 16280u);
    EXPECT_EQ(run.hero_fields.at(113) & 0xFF, 254u);
    run.stacks = {{0, 0, 10}};
    hero_aura_slots_sync(run);
    EXPECT_FALSE(run.aura_slots[0].has_value());
}

TEST_F(GameAuras, ShieldAndImmunityLockouts) {
    run.effects = {{18, 0, 0, 0, {}, "Fortified", "", 0}};
    hero_aura_slots_sync(run);
    EXPECT_FALSE(run.aura_slots[0].has_value());  // no shield yet
    run.shield = 20.5f;
    hero_aura_slots_sync(run);
    ASSERT_TRUE(run.aura_slots[0].has_value());
    EXPECT_EQ(run.aura_slots[0]->spell, 871u);
    run.buffs.push_back({17, 7, 0, 5});  // an ability shield hides the talent shield
    hero_aura_slots_sync(run);
    EXPECT_EQ(run.aura_slots[0]->spell, 17u);
    EXPECT_FALSE(run.aura_slots[1].has_value());

    run.slots.push_back(content::fresh_ability_instance(content::ability_by_name("divine_shield")));
    const std::pair<float, bool> cooldowns[] = {{0.5f, false}, {3, true}, {std::numeric_limits<float>::infinity(), false}};
    for (auto [cd, shown] : cooldowns) {
        run.slots.back().timer = cd;
        hero_aura_slots_sync(run);
        EXPECT_EQ(run.aura_slots[32].has_value(), shown) << cd;
    }

    const auto entries = hero_aura_entries(run);
    const auto absorbs = std::find_if(entries.begin(), entries.end(), [](const AuraEntry& e) { return e.spell == 871; });
    ASSERT_NE(absorbs, entries.end());
    EXPECT_EQ(absorbs->tooltip, "Absorbs 21 damage.");
    EXPECT_EQ(entries.back().tooltip, "Divine Shield can't protect you again until this wears off.");
}

}  // namespace
}  // namespace tessmar::rogue::game

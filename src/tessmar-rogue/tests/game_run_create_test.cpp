#include <gtest/gtest.h>

#include <cmath>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/simulation.hpp"

namespace tessmar::rogue::game {
namespace {

std::vector<std::string_view> slot_keys(const game::Run& run) {
    std::vector<std::string_view> keys;
    for (const AbilitySlot& s : run.slots) keys.push_back(s.def->key);
    return keys;
}

TEST(GameRunCreate, StartValuesAndSlots) {
    FlatGround ground(68);
    StartValues start = testing::start_values(2);  // paladin
    game::Run run = zone_run_create(start, ground);
    EXPECT_EQ(slot_keys(run), std::vector<std::string_view>{"consecration"});
    EXPECT_EQ(run.racial.def->key, "perception");
    EXPECT_FLOAT_EQ(run.health, 245);
    EXPECT_EQ(run.position.z, 68);
    EXPECT_FLOAT_EQ(run.facing, 1.6f);
    EXPECT_EQ(run.creature_serial, 10u);
    EXPECT_EQ(run.free_rerolls, 3u);

    // A kind-28 effect replaces the start ability; kind-27 effects add at most five more names.
    for (std::string_view key : {"holy_light", "exorcism", "holy_light", "judgement", "holy_wrath", "redemption",
                                 "divine_shield", "holy_shield"}) {
        start.effects.push_back({27, 0, 0, 0, key, "", "", 0});
    }
    start.effects.insert(start.effects.begin(), {28, 0, 0, 0, "hammer_of_wrath", "", "", 0});
    run = zone_run_create(start, ground);
    EXPECT_EQ(slot_keys(run), (std::vector<std::string_view>{"hammer_of_wrath", "holy_light", "exorcism", "judgement",
                                                             "holy_wrath", "redemption"}));
}

TEST(GameRunCreate, SameSeedSameRun) {
    FlatGround ground(68);
    game::Run a = zone_run_create(testing::start_values(1, "duskwood", 5), ground);
    game::Run b = zone_run_create(testing::start_values(1, "duskwood", 5), ground);
    EXPECT_EQ(a.rng, b.rng);
    EXPECT_EQ(run_state_hash(a), run_state_hash(b));
}

TEST(GameRunCreate, RingPointsStayInsideTheZone) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    const Position centre = zone_centre(run);
    run.position.x += run.zone->radius - 30;
    for (int i = 0; i < 200; ++i) {
        const Position p = ring_point_near_hero(run, 18, 50);
        EXPECT_LE(std::sqrt(distance2_xy(p, centre)), run.zone->radius + 1e-3f);
        EXPECT_EQ(p.z, 68);
    }
    // No terrain at all: the thirteenth point, at the default height, possibly outside.
    GroundWithoutData none(68);
    game::Run bare = zone_run_create(testing::start_values(), none);
    const Position p = ring_point_near_hero(bare, 18, 50);
    const float d = std::sqrt(distance2_xy(p, bare.position));
    EXPECT_GE(d, 18 - 1e-3f);
    EXPECT_LT(d, 50 + 1e-3f);
    EXPECT_EQ(p.z, 68);
}

}  // namespace
}  // namespace tessmar::rogue::game

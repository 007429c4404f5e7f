#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/offer_rarity.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameOfferRarity, WeightsFollowLevelAndBonus) {
    FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.level = 0;
    const auto even = offer_rarity_weights(run);
    EXPECT_EQ(even, (std::array<float, 5>{60, 25, 10, 4, 1}));
    run.level = 30;
    const auto capped = offer_rarity_weights(run);
    run.level = 90;
    EXPECT_EQ(offer_rarity_weights(run), capped);
    EXPECT_FLOAT_EQ(capped[4], 1.3f * 1.3f * 1.3f * 1.3f);
}

TEST(GameOfferRarity, UpgradesEscalateUntilSomethingIsOpen) {
    FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);
    // A fresh bolt is open at every rarity: the roll stands.
    AbilitySlot bolt = content::fresh_ability_instance(content::ability_by_name("fireball"));
    for (int i = 0; i < 50; ++i) {
        RunRandom before = run.rng;
        const uint32_t plain = roll_offer_rarity(run, nullptr);
        run.rng = before;
        EXPECT_EQ(roll_offer_rarity(run, &bolt), plain);
    }
    // A cooldown nearly spent opens only from Epic on: lower rolls escalate to Epic.
    AbilitySlot scream = content::fresh_ability_instance(content::ability_by_name("psychic_scream"));
    scream.area = 5;
    scream.cooldown = 0.2f + 0.8f * 0.03f;
    EXPECT_TRUE(open_upgrade_dimensions(run, scream, 2).empty());
    EXPECT_FALSE(open_upgrade_dimensions(run, scream, 3).empty());
    for (int i = 0; i < 50; ++i) {
        RunRandom before = run.rng;
        const uint32_t plain = roll_offer_rarity(run, nullptr);
        run.rng = before;
        EXPECT_EQ(roll_offer_rarity(run, &scream), std::max(plain, 3u));
    }
    // With nothing open at any rarity the roll stands.
    scream.cooldown = 0.2f;
    for (int i = 0; i < 20; ++i) {
        RunRandom before = run.rng;
        const uint32_t plain = roll_offer_rarity(run, nullptr);
        run.rng = before;
        EXPECT_EQ(roll_offer_rarity(run, &scream), plain);
    }
}

}  // namespace
}  // namespace tessmar::rogue::game

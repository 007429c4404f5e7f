#include <gtest/gtest.h>

#include <fmt/format.h>

#include "tessmar/rogue/game/offers/offer_lines.hpp"

namespace tessmar::rogue::game::offers {
namespace {

OfferCard card(std::string title, std::string text, OfferPick pick, uint32_t rarity) {
    OfferCard c;
    c.title = std::move(title);
    c.text = std::move(text);
    c.pick = std::move(pick);
    c.rarity = rarity;
    return c;
}

TEST(OffersLines, OptionLinesColourAndNumberTheCards) {
    const std::vector<OfferCard> cards{
        card("New: Fireball", "Hurls fire.", NewPick{"fireball"}, 0),
        card("Fireball rank 2", "+65% damage", UpgradePick{{0}, 0}, 4),
        card("A Pouch of Gold", "+25 gold", GoldPick{25}, 2),
    };
    const std::vector<OfferOption> expected{
        {1, 3, "|cffffffff[Common] New: Fireball|r: Hurls fire."},
        {2, 3, "|cffff8000[Legendary] Fireball rank 2|r: +65% damage"},
        {3, 6, "|cff0070dd[Rare] A Pouch of Gold|r: +25 gold"},
    };
    EXPECT_EQ(offer_option_lines(cards, 1, {}), expected);

    const content::Translate german = [](std::string_view key) -> std::optional<std::string> {
        if (key == "rarity.4") return "Legendär";
        return std::nullopt;
    };
    EXPECT_EQ(offer_option_lines(std::span(cards).subspan(1, 1), 7, german)[0].text,
              "|cffff8000[Legendär] Fireball rank 2|r: +65% damage");
    EXPECT_EQ(rarity_display_name(9, {}), "PvP");
}

TEST(OffersLines, BonusLinesPerDimension) {
    const content::AbilityInstance bolt = content::fresh_ability_instance(content::ability_by_name("fireball"));
    struct Case {
        content::UpgradeDim dim;
        uint32_t rarity;
        std::string line;
    };
    const std::vector<Case> cases{
        {content::UpgradeDim::power, 0, content::rank_bonus_text(*bolt.def, content::upgrade_step_value(bolt, content::UpgradeDim::power, 0), {})},
        {content::UpgradeDim::cooldown, 1, "-10% cooldown"},
        {content::UpgradeDim::targets, 0, "+1 targets"},
        {content::UpgradeDim::targets, 4, "+2 targets"},
        {content::UpgradeDim::area, 4, "+50% area"},
        {content::UpgradeDim::duration, 2, "+30% duration"},
    };
    for (const Case& c : cases) {
        const std::array<uint8_t, 1> dims{static_cast<uint8_t>(c.dim)};
        EXPECT_EQ(upgrade_bonus_lines(bolt, dims, c.rarity, {}), std::vector<std::string>{c.line})
            << static_cast<int>(c.dim) << " " << c.rarity;
    }
}

TEST(OffersLines, RedemptionShowsItsBurstChance) {
    // Cooldown 20 × 1.4 = 28 s: chance 0.1 × 28 / (28 × m), capped at 0.2.
    content::AbilityInstance redemption = content::fresh_ability_instance(content::ability_by_name("redemption"));
    const std::array<uint8_t, 1> cooldown{static_cast<uint8_t>(content::UpgradeDim::cooldown)};
    const float step = content::upgrade_step_value(redemption, content::UpgradeDim::cooldown, 0);
    const std::string after = fmt::format("{:.1f}", 10 / (1 - step));
    EXPECT_EQ(upgrade_bonus_lines(redemption, cooldown, 0, {}), std::vector<std::string>{"burst chance 10% » " + after + "%"});
    redemption.cooldown = 0.5f;
    EXPECT_EQ(burst_chance_change(redemption, 1, 0.1f, {}), "burst chance 20% » 20%");
    const content::AbilityInstance bolt = content::fresh_ability_instance(content::ability_by_name("fireball"));
    EXPECT_EQ(burst_chance_change(bolt, 1, 0.1f, {}), std::nullopt);
}

TEST(OffersLines, RankNumerals) {
    const std::array<std::pair<uint32_t, std::string_view>, 5> cases{
        {{0, ""}, {1, "I"}, {4, "IV"}, {10, "X"}, {11, "X+"}}};
    for (auto [n, text] : cases) EXPECT_EQ(rank_numeral(n), text) << n;
}

}  // namespace
}  // namespace tessmar::rogue::game::offers

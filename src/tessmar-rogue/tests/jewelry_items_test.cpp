#include <gtest/gtest.h>

#include "tessmar/rogue/jewelry/change_line.hpp"
#include "tessmar/rogue/jewelry/jewelry_items.hpp"

namespace tessmar::rogue::jewelry {
namespace {

const JewelryItem& item(std::string_view key) {
    const JewelryItem* row = find_jewelry_item(key);
    EXPECT_NE(row, nullptr) << key;
    return *row;
}

TEST(JewelryItems, ValueOfANewCopy) {
    struct Case {
        std::string_view key;
        uint32_t rarity;
        std::optional<JewelryHolding> holding;
        float value;
    };
    const Case cases[]{
        {"accuria", 0, std::nullopt, 0.17f * 1.5f},
        {"accuria", 7, std::nullopt, 3.2f * 0.17f * 1.5f},
        {"accuria", 0, JewelryHolding{0.255f, 2}, 0.17f / 1.16f},
        {"hoj", 4, JewelryHolding{0.55f, 1}, 0.05f},
        {"hoj", 0, JewelryHolding{0.6f, 2}, 0},
        {"soulstone", 3, std::nullopt, 2},
        {"soulstone", 2, std::nullopt, 1},
        {"devoured", 0, std::nullopt, 1.5f * 1.5f},        // room 4.5, raw 2.25: half the room
        {"devoured", 4, JewelryHolding{4.0f, 2}, 0.5f},  // only the room is left
        {"remote", 0, JewelryHolding{1.75f, 3}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(jewelry_item_value(item(c.key), c.rarity, c.holding), c.value, 1e-5f) << c.key << " " << c.rarity;
    }
    // The soft rule never passes far beyond three times the base and slows as it nears it.
    const JewelryItem& dark_iron = item("dark_iron");
    const float first = jewelry_item_value(dark_iron, 4, std::nullopt);
    const float later = jewelry_item_value(dark_iron, 4, JewelryHolding{0.6f, 3});
    EXPECT_GT(first, 0);
    EXPECT_LT(later, first / 4);
}

TEST(JewelryItems, Texts) {
    struct Case {
        std::string_view key;
        float amount;
        std::string line;
        std::vector<std::string> sentences;
    };
    const Case cases[]{
        {"archimtiros", 0.105f, "+10.5% damage reduction (max), +42% max health",
         {"Reduces all damage taken by 10% (max).", "Increases your maximum health by 42%."}},
        {"archimtiros", 0.05f, "+5% damage reduction, +20% max health",
         {"Reduces all damage taken by 5%.", "Increases your maximum health by 20%."}},
        {"seal_damned", 0.1f, "Your damage over time spells tick 10% faster",
         {"Your damage over time spells tick 10% faster: more ticks, and more damage, in the same time. 40% at most."}},
        {"soulstone", 1, "+1 return to life at half health (2 at most)",
         {"Returns you to life at half health when you die. Holds 2 lives at most."}},
        {"devoured", 2, "+2.0 health per second", {"Restores 2 health per second."}},
        {"blooddrinker", 0.015f, "1.5% of all damage dealt heals you", {"Heals you for 1.5% of all damage you deal."}},
        {"accuria", 0.126f, "+13% damage", {"Increases all damage you deal by 13%."}},
        {"accuria", 0.056f, "+6% damage", {"Increases all damage you deal by 5.6%."}},
        {"accuria", 0.05f, "+5% damage", {"Increases all damage you deal by 5%."}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jewelry_item_line(item(c.key), c.amount, {}), c.line) << c.key;
        EXPECT_EQ(jewelry_item_sentences(item(c.key), c.amount, {}), c.sentences) << c.key;
    }
    EXPECT_EQ(stat_bonus_line(6, 2.0f, {}), "+2.0 health per second");
    EXPECT_EQ(stat_bonus_sentence(40, 1, {}), "");

    const content::Translate french = [](std::string_view key) -> std::optional<std::string> {
        if (key == "jewel.hoj") return "Main de justice";
        if (key == " (max)") return " (maxi)";
        return std::nullopt;
    };
    EXPECT_EQ(jewelry_item_name(item("hoj"), french), "Main de justice");
    EXPECT_EQ(jewelry_item_name(item("tep"), french), "Talisman of Ephemeral Power");
    EXPECT_EQ(jewelry_item_line(item("archimtiros"), 0.2f, french), "+10.5% damage reduction (maxi), +80% max health");
}

TEST(JewelryItems, IconDisplayIds) {
    EXPECT_EQ(jewel_icon_display_id("inv_misc_orb_04"), 961u);
    EXPECT_EQ(jewel_icon_display_id("INV_Jewelry_Ring_15"), 9840u);
    EXPECT_EQ(jewel_icon_display_id("INV_Misc_Orb_0"), 0u);
    for (const JewelryItem& row : jewelry_item_table()) EXPECT_NE(jewel_icon_display_id(row.icon), 0u) << row.key;
}

TEST(JewelryItems, ChangeLines) {
    struct Case {
        std::string_view before, after, shown;
    };
    const Case cases[]{
        {"+12% damage", "+15% damage", "+12% » +15% damage"},
        {"+5% damage reduction, +20% max health", "+7.5% damage reduction, +20% max health",
         "+5% » +7.5% damage reduction, +20% max health"},
        {"+12% damage", "+12% damage, 3 more", "+12% damage, 3 more"},
        {"no numbers", "no numbers", "no numbers"},
        {"", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(jewelry_change_line(c.before, c.after), c.shown) << c.after;
    EXPECT_EQ(number_runs("a-b +1.5%x"),
              (std::vector<TextRun>{{"a-b ", false}, {"+1.5%", true}, {"x", false}}));
}

}  // namespace
}  // namespace tessmar::rogue::jewelry

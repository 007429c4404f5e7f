#include <gtest/gtest.h>

#include "server/loot.hpp"

namespace tessmar::rogue::server {
namespace {

TEST(Loot, SecondFactionHeroesGetTheCounterpartItem) {
    struct Case {
        uint8_t race;
        uint32_t item, shown;
    };
    const Case cases[] = {{5, 100050, 100060}, {1, 100050, 100050}, {2, 111950, 111960},
                          {8, 112050, 112050}, {6, 99950, 99950},   {6, 100051, 100051},
                          {3, 100150, 100150}, {6, 100150, 100160}};
    for (const auto& c : cases) EXPECT_EQ(faction_item_id(c.race, c.item), c.shown) << c.item;
}

TEST(Loot, ShownRarityAndColour) {
    struct Case {
        uint8_t rarity;
        uint32_t item_class;
        std::string_view colour;
    };
    const Case cases[] = {{0, 4, "ffffffff"}, {1, 4, "ff1eff00"}, {2, 2, "ff0070dd"},
                          {3, 4, "ffa335ee"}, {4, 4, "ffa335ee"}, {4, 2, "ffff8000"},
                          {5, 2, "ffa335ee"}, {9, 4, "ffffffff"}};
    for (const auto& c : cases)
        EXPECT_EQ(loot_colour(shown_rarity(c.rarity, c.item_class)), c.colour) << int(c.rarity);
}

}  // namespace
}  // namespace tessmar::rogue::server

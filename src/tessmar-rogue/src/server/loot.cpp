#include "server/loot.hpp"

#include <array>

namespace tessmar::rogue::server {
namespace {

constexpr uint32_t WEAPON_CLASS = 2;
constexpr std::array<std::string_view, 5> LOOT_COLOURS{"ffffffff", "ff1eff00", "ff0070dd", "ffa335ee",
                                                       "ffff8000"};

bool second_faction(uint8_t race) { return race == 2 || race == 5 || race == 6 || race == 8; }

}  // namespace

uint32_t faction_item_id(uint8_t race, uint32_t item) {
    if (second_faction(race) && item >= 100000 && item <= 111999 && (item - 100000) % 100 == 50)
        return item + 10;
    return item;
}

uint8_t shown_rarity(uint8_t rarity, uint32_t item_class) {
    if (rarity == 5) return 3;
    if (rarity == 4 && item_class != WEAPON_CLASS) return 3;
    return rarity;
}

std::string_view loot_colour(uint8_t shown) {
    return shown < LOOT_COLOURS.size() ? LOOT_COLOURS[shown] : LOOT_COLOURS[0];
}

}  // namespace tessmar::rogue::server

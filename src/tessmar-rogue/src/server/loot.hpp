#pragma once
// How dropped loot is shown: the item of the hero's faction, the rarity the player sees and
// its link colour.

#include <cstdint>
#include <string_view>

namespace tessmar::rogue::server {

// For a hero of the second faction (races 2, 5, 6 and 8), an item 100000 to 111999 whose last
// two digits are 50 becomes its counterpart, 10 higher; any other item stays.
uint32_t faction_item_id(uint8_t race, uint32_t item);

// The rarity shown for an item: the PvP rarity 5 shows as 3, and the legendary 4 only for a
// weapon (item class 2), else as 3.
uint8_t shown_rarity(uint8_t rarity, uint32_t item_class);

// The link colour of a shown rarity 0 to 4 ("ffffffff" for any other).
std::string_view loot_colour(uint8_t shown);

}  // namespace tessmar::rogue::server

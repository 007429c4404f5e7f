#pragma once
// ItemRandomProperties.dbc: each random property's name suffix and enchantments.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ItemRandomPropertiesRecord {
    std::string suffix;
    std::array<uint32_t, 5> enchantments{};
};

using ItemRandomPropertiesCatalog = std::unordered_map<uint32_t, ItemRandomPropertiesRecord>;

Result<ItemRandomPropertiesCatalog> item_random_properties_load(const GameData& data);

}  // namespace korvath::formats

#pragma once
// ItemPetFood.dbc: the names of the kinds of pet food.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using ItemPetFoodCatalog = std::unordered_map<uint32_t, std::string>;

Result<ItemPetFoodCatalog> item_pet_food_catalog_load(const GameData& data);
// Names of pet food types 1..8 whose bit 0..7 is set in the mask, in bit order.
std::vector<std::string_view> pet_food_names(const ItemPetFoodCatalog& c, uint32_t mask);

}  // namespace korvath::formats

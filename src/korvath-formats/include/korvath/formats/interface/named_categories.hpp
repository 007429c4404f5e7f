#pragma once
// ItemBagFamily (bag family names) and GMTicketCategory (the categories of a GM ticket).

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

Result<std::unordered_map<uint32_t, std::string>> item_bag_families_load(const GameData& data);

// (name, id) in file order.
Result<std::vector<std::pair<std::string, uint32_t>>> gm_ticket_categories_load(const GameData& data);

}  // namespace korvath::formats

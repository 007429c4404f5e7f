#pragma once
// QuestInfo.dbc: quest tag names.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using QuestTagNames = std::unordered_map<uint32_t, std::string>;

Result<QuestTagNames> quest_tag_names_load(const GameData& data);

}  // namespace korvath::formats

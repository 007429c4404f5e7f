#pragma once
// GameTips.dbc: the tips of the loading screen.

#include <string>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// Localized tips holding at least one character that is not white space, as stored.
Result<std::vector<std::string>> game_tips_load(const GameData& data);

}  // namespace korvath::formats

#pragma once
// The spell and ability icon names under "Interface\Icons\" for the macro icon picker.

#include <string>
#include <string_view>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using MacroIconList = std::vector<std::string>;

// Stems of "Interface\Icons\{spell_|ability_}*.{tga|blp}" paths (any case, '/' or '\'), sorted
// ignoring ASCII case with case variants merged into the first listed.
MacroIconList macro_icon_list_from(const std::vector<std::string_view>& paths);

// The list over the game data's file listing.
Result<MacroIconList> macro_icon_list(const GameData& data);

}  // namespace korvath::formats

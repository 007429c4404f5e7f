#pragma once
// WorldStateUI.dbc: the world-state readouts of battlegrounds and zones, in file order.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct WorldStateUiRecord {
    uint32_t id = 0, map_id = 0, area_id = 0, state_variable = 0, type = 0;
    std::array<uint32_t, 3> extended_ui_state_variables{};
    std::string icon, dynamic_icon, extended_ui;
    std::string text, tooltip, dynamic_tooltip;  // localized; empty when absent
};

Result<std::vector<WorldStateUiRecord>> world_state_ui_load(const GameData& data);

}  // namespace korvath::formats

#pragma once
// LFGDungeons.dbc: the looking-for-group dungeon list.

#include <cstdint>
#include <string>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct LfgDungeonRecord {
    std::string name;
    uint32_t id = 0;
    uint32_t min_level = 0;
    uint32_t max_level = 0;
    uint32_t type = 0;
    uint32_t faction = 0;
};

Result<std::vector<LfgDungeonRecord>> lfg_dungeons_load(const GameData& data);
std::vector<LfgDungeonRecord> lfg_dungeons_from_table(const dbc::DbcTable& table, uint8_t locale);

}  // namespace korvath::formats

#pragma once
// Exhaustion.dbc: the rest states with their names and experience factors.

#include <cstdint>
#include <string>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ExhaustionRecord {
    std::string name;
    uint32_t id = 0;
    float factor = 0.0f;
};

Result<std::vector<ExhaustionRecord>> exhaustion_load(const GameData& data);
std::vector<ExhaustionRecord> exhaustion_from_table(const dbc::DbcTable& table, uint8_t locale);

}  // namespace korvath::formats

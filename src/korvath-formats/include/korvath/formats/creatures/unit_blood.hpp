#pragma once
// UnitBloodLevels and UnitBlood: the spurt effects and ground splats of a creature's blood.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct UnitBloodLevelsRecord {
    std::array<uint32_t, 3> violence{};  // UnitBlood row ids; 0: none
};

struct UnitBloodRecord {
    std::vector<std::string> ground_splats;  // the non-empty splat names, in column order
    uint32_t front_small = 0, front_large = 0, back_small = 0, back_large = 0;
};

struct UnitBloodCatalog {
    std::optional<uint32_t> fallback_level;  // the first levels row's id
    std::unordered_map<uint32_t, UnitBloodLevelsRecord> levels;
    std::unordered_map<uint32_t, UnitBloodRecord> blood;
};

Result<UnitBloodCatalog> unit_blood_catalog_load(const GameData& data);

// The display's level when held, else the model's blood id when held, else the fallback.
std::optional<int32_t> blood_level_choose(const UnitBloodCatalog& c, int32_t level, int32_t blood_id);
const UnitBloodRecord* blood_row_for_level(const UnitBloodCatalog& c, int32_t level, uint32_t violence);
// size 1: large, otherwise small.
std::optional<uint32_t> blood_effect_id(const UnitBloodCatalog& c, int32_t level, uint32_t violence,
                                        bool front, uint32_t size);

}  // namespace korvath::formats

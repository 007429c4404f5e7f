#pragma once
// DurabilityCosts and DurabilityQuality: the inputs of repair costs.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct DurabilityTables {
    // id -> 21 weapon subclass costs then 8 armour subclass costs.
    std::unordered_map<uint32_t, std::array<uint32_t, 29>> costs;
    std::unordered_map<uint32_t, float> quality;  // id -> multiplier
};

Result<DurabilityTables> durability_tables_load(const GameData& data);

}  // namespace korvath::formats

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

uint32_t durability_repair_cost(const DurabilityTables& tables, uint32_t points_lost, uint32_t cost_id,
                                uint32_t quality, int32_t item_class, uint32_t item_subclass,
                                double discount);

}  // namespace korvath::formats

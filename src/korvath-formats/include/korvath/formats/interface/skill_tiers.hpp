#pragma once
// SkillTiers.dbc: the 16 prices of each skill tier.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using SkillTiersCatalog = std::unordered_map<uint32_t, std::array<uint32_t, 16>>;

Result<SkillTiersCatalog> skill_tiers_load(const GameData& data);
SkillTiersCatalog skill_tiers_from_table(const dbc::DbcTable& table);

}  // namespace korvath::formats

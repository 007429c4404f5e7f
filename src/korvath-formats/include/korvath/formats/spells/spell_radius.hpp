#pragma once
// SpellRadius.dbc: the area radii that spell effects name by index.

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct SpellRadiusRecord {
    float radius = 0.0f;
    float radius_per_level = 0.0f;
    float radius_max = 0.0f;
};

using SpellRadiusCatalog = std::unordered_map<uint32_t, SpellRadiusRecord>;

Result<SpellRadiusCatalog> spell_radius_load(const GameData& data);
std::optional<SpellRadiusRecord> spell_radius_get(const SpellRadiusCatalog& radii, uint32_t id);

}  // namespace korvath::formats

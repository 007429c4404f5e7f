#pragma once
// AnimationData.dbc (names, weapon flags and fallbacks by animation id) and the visual kits of
// environmental damage.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct AnimationDataInfo {
    uint32_t weapon_flags = 0;
    uint16_t fallback = 0;
};

struct AnimationDataCatalog {
    std::unordered_map<uint16_t, AnimationDataInfo> info;
    std::unordered_map<uint16_t, std::string> names;
};

using EnvironmentalDamageVisuals = std::array<uint32_t, 6>;

Result<AnimationDataCatalog> animation_data_load(const GameData& data);
AnimationDataCatalog animation_data_from_table(const dbc::DbcTable& table);
// The fallback animation, none when it is 0 or the animation itself.
std::optional<uint16_t> animation_fallback(const AnimationDataCatalog& c, uint16_t id);

Result<EnvironmentalDamageVisuals> environmental_damage_load(const GameData& data);
EnvironmentalDamageVisuals environmental_damage_from_table(const dbc::DbcTable& table);

uint32_t animation_data_column2_get(const AnimationDataCatalog& c, uint32_t animation);

std::optional<uint16_t> animation_fallback_get(const AnimationDataCatalog& c, uint32_t animation);

}  // namespace korvath::formats

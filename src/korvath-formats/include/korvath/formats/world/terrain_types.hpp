#pragma once
// Terrain types, footstep sounds and footprint textures.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct TerrainSoundCatalog {
    std::unordered_map<uint32_t, uint32_t> ground_effect_terrain_types;
    std::unordered_map<uint32_t, uint32_t> terrain_type_sounds;
    std::unordered_map<uint32_t, uint32_t> terrain_type_flags;
    std::map<std::pair<uint32_t, uint32_t>, std::pair<uint32_t, uint32_t>> footstep_sounds;
};

using FootprintTextureCatalog = std::unordered_map<uint32_t, std::string>;

Result<TerrainSoundCatalog> terrain_sound_catalog_load(const GameData& data);
std::optional<uint32_t> ground_effect_terrain_type(const TerrainSoundCatalog& c, uint32_t ground_effect_texture);
std::optional<uint32_t> terrain_type_sound(const TerrainSoundCatalog& c, uint32_t terrain_type);
bool terrain_type_leaves_footprints(const TerrainSoundCatalog& c, uint32_t terrain_type);
std::optional<std::pair<uint32_t, uint32_t>> footstep_terrain_sounds(const TerrainSoundCatalog& c,
                                                                     uint32_t footstep, uint32_t terrain_type);
Result<FootprintTextureCatalog> footprint_texture_catalog_load(const GameData& data);

}  // namespace korvath::formats

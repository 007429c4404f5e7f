#pragma once
// The creature catalog: CreatureModelData, CreatureDisplayInfo and CreatureDisplayInfoExtra,
// and the resolution of a creature display id into what drawing the unit needs.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct CreatureModelDataRecord {
    std::string model_name;  // as stored
    float model_scale = 1.0f;
    uint32_t flags = 0;
    int32_t size_class = -1;
    uint32_t blood_id = 0;
    int32_t footprint_texture_id = -1;
    float footprint_texture_length = 0.0f, footprint_texture_width = 0.0f;
    float collision_height = 0.0f;
    uint32_t foley_material_id = 0, footstep_shake_size = 0, death_thud_shake_size = 0;
};

struct CreatureDisplayInfoRecord {
    std::array<std::optional<std::string>, 3> texture_variations;
    uint32_t model_id = 0;
    uint32_t extended_display_info_id = 0;  // 0: none
    float creature_model_scale = 1.0f;
    uint32_t blood_level = 0;
    int32_t size_class = -1;
    uint32_t creature_model_alpha = 255;
};

struct CreatureDisplayInfoExtraRecord {
    std::optional<std::string> bake_name;
    std::array<uint32_t, 10> equipment{};
    uint8_t race = 0, sex = 0, skin_color = 0, face_type = 0, hair_style = 0, hair_color = 0,
            facial_hair = 0;
};

struct CreatureCatalog {
    std::unordered_map<uint32_t, CreatureDisplayInfoRecord> displays;
    std::unordered_map<uint32_t, CreatureModelDataRecord> models;
    std::unordered_map<uint32_t, CreatureDisplayInfoExtraRecord> extras;
};

using NpcAppearance = CreatureDisplayInfoExtraRecord;

struct ResolvedCreatureDisplay {
    std::string model_name;
    std::array<std::optional<std::string>, 3> textures;
    std::optional<NpcAppearance> appearance;
    float scale = 1.0f;
    uint32_t blood_level = 0;
    uint32_t blood_id = 0;
    float collision_height = 0.0f;
};

Result<CreatureCatalog> creature_catalog_load(const GameData& data);
std::optional<ResolvedCreatureDisplay> creature_display_resolve(const CreatureCatalog& c, uint32_t display_id);

std::optional<int32_t> creature_size_class(const CreatureCatalog& c, uint32_t display_id);
std::optional<float> creature_display_scale(const CreatureCatalog& c, uint32_t display_id);
std::optional<float> creature_display_model_scale(const CreatureCatalog& c, uint32_t display_id);
std::optional<float> creature_display_opacity(const CreatureCatalog& c, uint32_t display_id);
std::optional<float> creature_collision_height(const CreatureCatalog& c, uint32_t display_id);
std::optional<uint32_t> creature_foley_material(const CreatureCatalog& c, uint32_t display_id);
std::optional<uint32_t> creature_footstep_shake(const CreatureCatalog& c, uint32_t display_id);
std::optional<uint32_t> creature_death_thud_shake(const CreatureCatalog& c, uint32_t display_id);

struct CreatureFootprint {
    int32_t texture_id = 0;
    float length = 0.0f, width = 0.0f;  // the table's values / 36
};
std::optional<CreatureFootprint> creature_footprint(const CreatureCatalog& c, uint32_t display_id);
std::optional<std::pair<uint8_t, uint8_t>> creature_extra_race_sex(const CreatureCatalog& c,
                                                                   uint32_t display_id);
// No only when the display's model has flag 0x2.
bool creature_model_flag2_clear(const CreatureCatalog& c, uint32_t display_id);

}  // namespace korvath::formats

#pragma once
// Creature families (pet families) and creature types.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct CreatureFamilyRecord {
    std::string name;
    std::string icon;
    uint32_t pet_food_mask = 0;
    float min_scale = 1.0f;
    uint32_t min_scale_level = 0;
    float max_scale = 1.0f;
    uint32_t max_scale_level = 0;
};

struct CreatureTypeRecord {
    std::string name;
    uint32_t flags = 0;
};

using CreatureFamilyCatalog = std::unordered_map<uint32_t, CreatureFamilyRecord>;
using CreatureTypeCatalog = std::unordered_map<uint32_t, CreatureTypeRecord>;

Result<CreatureFamilyCatalog> creature_family_load(const GameData& data);
CreatureFamilyCatalog creature_family_from_table(const dbc::DbcTable& table, uint8_t locale);
Result<CreatureTypeCatalog> creature_type_load(const GameData& data);
CreatureTypeCatalog creature_type_from_table(const dbc::DbcTable& table, uint8_t locale);
const CreatureFamilyRecord* creature_family_get(const CreatureFamilyCatalog& c, uint32_t id);
std::optional<std::string> creature_family_icon(const CreatureFamilyCatalog& c, uint32_t id);
std::optional<float> creature_family_scale_at_level(const CreatureFamilyCatalog& c, uint32_t id, uint32_t level);

}  // namespace korvath::formats

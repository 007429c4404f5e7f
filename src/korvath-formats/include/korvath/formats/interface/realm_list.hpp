#pragma once
// Stationery, page materials, realm configurations and categories, skill tier prices, rest
// states and the looking-for-group dungeon list.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct StationeryRecord {
    std::string texture;
    uint32_t id = 0;
    uint32_t item = 0;
    uint32_t flags = 0;
};

struct StationeryCatalog {
    std::vector<StationeryRecord> entries;
    std::unordered_map<uint32_t, std::string> textures;
};

using PageTextMaterialCatalog = std::unordered_map<uint32_t, std::string>;

struct RealmConfigRecord {
    uint32_t realm_type = 0;
    bool player_killing_allowed = false;
    bool roleplaying_realm = false;
};

struct RealmCategoryRecord {
    std::string name;
    uint32_t id = 0;
};

using SkillTiersCatalog = std::unordered_map<uint32_t, std::array<uint32_t, 16>>;

struct ExhaustionRecord {
    std::string name;
    uint32_t id = 0;
    float factor = 0.0f;
};

struct LfgDungeonRecord {
    std::string name;
    uint32_t id = 0;
    uint32_t min_level = 0;
    uint32_t max_level = 0;
    uint32_t type = 0;
    uint32_t faction = 0;
};

Result<StationeryCatalog> stationery_catalog_load(const GameData& data);
// "STATIONERYTEST" for an unknown id.
std::string stationery_texture(const StationeryCatalog& c, uint32_t id);
Result<PageTextMaterialCatalog> page_text_material_load(const GameData& data);
Result<std::vector<RealmConfigRecord>> realm_configs_load(const GameData& data);
Result<std::vector<RealmCategoryRecord>> realm_categories_load(const GameData& data, uint32_t region);

Result<SkillTiersCatalog> skill_tiers_load(const GameData& data);
SkillTiersCatalog skill_tiers_from_table(const dbc::DbcTable& table);
Result<std::vector<ExhaustionRecord>> exhaustion_load(const GameData& data);
std::vector<ExhaustionRecord> exhaustion_from_table(const dbc::DbcTable& table, uint8_t locale);
Result<std::vector<LfgDungeonRecord>> lfg_dungeons_load(const GameData& data);
std::vector<LfgDungeonRecord> lfg_dungeons_from_table(const dbc::DbcTable& table, uint8_t locale);

}  // namespace korvath::formats

#pragma once
// The world's maps: Map.dbc (directories, names, loading screens, instance types, level data).

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct MapRecord {
    std::string description0;
    std::string description1;
    uint32_t min_level = 0;
    uint32_t column14 = 0;
    uint32_t column15 = 0;
    uint32_t column16 = 0;
    float column17 = 0.0f;
    float column18 = 0.0f;
    uint32_t level_bracket_size = 0;
    uint32_t column40 = 0;
    float column41 = 1.0f;
};

// Keyed by map id; a later row of an id replaces the earlier one in every map, also where the
// later row enters nothing (no directory, no name, loading screen 0).
struct MapCatalog {
    std::unordered_map<uint32_t, std::string> directories;
    std::unordered_map<uint32_t, std::string> display_names;
    std::unordered_map<uint32_t, uint32_t> loading_screens;
    std::unordered_map<uint32_t, uint32_t> instance_types;
    std::unordered_map<uint32_t, MapRecord> records;
    std::unordered_map<uint32_t, uint32_t> area_table_ids;
};

Result<MapCatalog> map_catalog_load(const GameData& data);
MapCatalog map_catalog_from_table(const dbc::DbcTable& table, uint8_t locale_index);
std::optional<std::string> map_directory(const MapCatalog& c, uint32_t map_id);
std::optional<std::string> map_display_name(const MapCatalog& c, uint32_t map_id);
const MapRecord* map_record(const MapCatalog& c, uint32_t map_id);
std::optional<uint32_t> map_area_table_id(const MapCatalog& c, uint32_t map_id);
std::optional<uint32_t> map_instance_type(const MapCatalog& c, uint32_t map_id);
bool map_instance_type_is_one(const MapCatalog& c, uint32_t map_id);
std::optional<uint32_t> map_loading_screen_id(const MapCatalog& c, uint32_t map_id);
// (low, high) levels of a battleground bracket; (0, 0) without a bracket size.
std::pair<uint32_t, uint32_t> map_level_bracket(const MapRecord& r, uint8_t index);

}  // namespace korvath::formats

#pragma once
// The world's maps and areas: Map.dbc (directories, names, loading screens, instance types),
// the shared AreaTable catalog, area and quest-sort names, and area triggers by map.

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

struct MapCatalog {
    std::unordered_map<uint32_t, std::string> directories;
    std::unordered_map<uint32_t, std::string> display_names;
    std::unordered_map<uint32_t, uint32_t> loading_screens;
    std::unordered_map<uint32_t, uint32_t> instance_types;
    std::unordered_map<uint32_t, MapRecord> records;
    std::unordered_map<uint32_t, uint32_t> area_table_ids;
};

struct AreaTableRecord {
    std::string name;
    uint32_t column1 = 0;
    uint32_t parent_area_id = 0;
    uint32_t column3 = 0;
    uint32_t flags = 0;
    uint32_t column20 = 0;
    int32_t column10 = -1;
};

struct AreaTableCatalog {
    std::unordered_map<uint32_t, AreaTableRecord> areas;
    // The ids of `areas` in file order, each once; an id replaced by a later row stands where
    // that row stood.
    std::vector<uint32_t> file_order;
};

struct AreaTriggerRecord {
    uint32_t id = 0;
    uint32_t map_id = 0;
    float x = 0, y = 0, z = 0, radius = 0;
    float box_length = 0, box_width = 0, box_height = 0, box_yaw = 0;
};

struct AreaTriggerCatalog {
    std::unordered_map<uint32_t, std::vector<AreaTriggerRecord>> by_map;
    size_t count = 0;
};

using IdNames = std::unordered_map<uint32_t, std::string>;
struct AreaAndQuestSortNames {
    IdNames areas;
    IdNames quest_sorts;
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

Result<AreaTableCatalog> area_table_catalog_load(const GameData& data);
AreaTableCatalog area_table_catalog_from_table(const dbc::DbcTable& table, uint8_t locale_index);
const AreaTableRecord* area_table_get(const AreaTableCatalog& c, uint32_t area_id);
std::optional<std::string> area_table_name(const AreaTableCatalog& c, uint32_t area_id);
const std::unordered_map<uint32_t, AreaTableRecord>& area_table_iter(const AreaTableCatalog& c);

Result<AreaAndQuestSortNames> area_and_quest_sort_names_load(const GameData& data);
// Above 0: the area's name; below 0: the name of quest sort -id; none for 0 or unknown ids.
std::optional<std::string> zone_or_sort_name(const AreaAndQuestSortNames& names, int32_t id);

Result<AreaTriggerCatalog> area_trigger_catalog_load(const GameData& data);
AreaTriggerCatalog area_trigger_catalog_from_table(const dbc::DbcTable& table);

}  // namespace korvath::formats

#pragma once
// AreaTable.dbc (zones and their sub-areas), the area and quest sort names, and
// AreaTrigger.dbc (trigger volumes by map), with the lookups over them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/tables/catalog_find.hpp"

namespace korvath::formats {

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

struct AreaAndQuestSortNames {
    IdTextMap areas;
    IdTextMap quest_sorts;
};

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

// Bit 0x1 of the area's flags, or of its direct parent's unless the area has bit 0x2.
bool area_flag1_inherited(const AreaTableCatalog& areas, uint32_t area_id);

// The top-level area above the area (itself when top-level); none past 8 levels or when absent.
std::optional<uint32_t> area_zone_root(const AreaTableCatalog& areas, uint32_t area_id);

// The area whose localized name equals `name` ignoring ASCII case: the first in file order
// that is top-level (parent 0), else the last match in file order; none without a match.
std::optional<uint32_t> area_id_by_name(const AreaTableCatalog& areas, std::string_view name);

struct AreaTriggerPoint {
    float x = 0, y = 0, z = 0;
};

// Inside the trigger's sphere (radius not 0, border included), else inside its turned box.
bool area_trigger_contains(const AreaTriggerRecord& trigger, AreaTriggerPoint p);
const std::vector<AreaTriggerRecord>& area_triggers_of_map(const AreaTriggerCatalog& triggers,
                                                           uint32_t map_id);
const AreaTriggerRecord* area_trigger_find(const AreaTriggerCatalog& triggers, uint32_t map_id,
                                           AreaTriggerPoint p);

}  // namespace korvath::formats

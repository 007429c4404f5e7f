#pragma once
// WMOAreaTable.dbc: the area, name, sounds and music inside a world model, by (WMO, name set,
// group) or, for the whole name set, by (WMO, name set).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct WmoAreaRecord {
    std::string area_name;
    uint32_t id = 0;
    uint32_t sound_provider_pref = 0;
    uint32_t sound_provider_pref_underwater = 0;
    uint32_t ambience_id = 0;
    uint32_t zone_music = 0;
    uint32_t intro_sound = 0;
    uint32_t area_table_id = 0;
};

struct WmoAreaCatalog {
    std::map<std::tuple<uint32_t, uint32_t, int32_t>, WmoAreaRecord> by_group;
    std::map<std::pair<uint32_t, uint32_t>, WmoAreaRecord> by_name_set;
};

Result<WmoAreaCatalog> wmo_area_catalog_load(const GameData& data);
WmoAreaCatalog wmo_area_catalog_from_table(const dbc::DbcTable& table, uint8_t locale_index);
const WmoAreaRecord* wmo_area_by_group(const WmoAreaCatalog& c, uint32_t wmo_id,
                                       uint32_t name_set, int32_t group_id);
const WmoAreaRecord* wmo_area_by_name_set(const WmoAreaCatalog& c, uint32_t wmo_id,
                                          uint32_t name_set);

const WmoAreaRecord* wmo_area_group_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set, int32_t group);

const WmoAreaRecord* wmo_area_root_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set);

// The group row over its root row (retried with name set 0 when both are missing).
std::optional<WmoAreaRecord> wmo_area_info(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set,
                                           int32_t group);

}  // namespace korvath::formats

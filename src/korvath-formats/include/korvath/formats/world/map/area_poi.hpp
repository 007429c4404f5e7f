#pragma once
// AreaPOI.dbc: the landmarks of the world and minimap maps, in file order, with an index by id.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct AreaPoiRecord {
    uint32_t id = 0, importance = 0, icon = 0, faction_id = 0, continent_id = 0, flags = 0;
    uint32_t area_id = 0, world_state_id = 0;
    std::array<float, 3> position{};
    std::string name, description;  // localized; empty when absent
};

struct AreaPoiCatalog {
    std::vector<AreaPoiRecord> records;
    std::unordered_map<uint32_t, size_t> by_id;  // the last row of an id
};

Result<AreaPoiCatalog> area_poi_catalog_load(const GameData& data);

const AreaPoiRecord* area_poi_get(const AreaPoiCatalog& c, uint32_t id);

}  // namespace korvath::formats

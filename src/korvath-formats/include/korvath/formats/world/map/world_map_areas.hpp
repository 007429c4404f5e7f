#pragma once
// World map zones and continents, and the zone grids of the world map.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct WorldMapAreaRecord {
    std::string area_name;
    uint32_t map_id = 0;
    uint32_t area_id = 0;
    float loc_left = 0, loc_right = 0, loc_top = 0, loc_bottom = 0;
};

struct WorldMapAreaCatalog {
    std::vector<uint32_t> order;
    std::unordered_map<uint32_t, WorldMapAreaRecord> by_id;
};

struct WorldMapContinentRecord {
    uint32_t map_id = 0;
    uint32_t left_boundary = 0, right_boundary = 0, top_boundary = 0, bottom_boundary = 0;
    float offset_x = 0, offset_y = 0, scale = 0;
    float taxi_min_x = 0, taxi_min_y = 0, taxi_max_x = 0, taxi_max_y = 0;
};

using WorldMapContinentCatalog = std::unordered_map<uint32_t, WorldMapContinentRecord>;

Result<WorldMapAreaCatalog> world_map_area_catalog_load(const GameData& data);
WorldMapAreaCatalog world_map_area_catalog_from_table(const dbc::DbcTable& table);
Result<WorldMapContinentCatalog> world_map_continent_catalog_load(const GameData& data);
WorldMapContinentCatalog world_map_continent_catalog_from_table(const dbc::DbcTable& table);
// "Interface\WorldMap\{name}.zmp": 128 x 128 u32 cells.
Result<std::vector<uint32_t>> world_map_zone_grid_read(const GameData& data, std::string_view name);

}  // namespace korvath::formats

#pragma once
// WorldMapOverlay.dbc: the textured overlays of each world map area, in file order.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct WorldMapOverlayRecord {
    std::string texture_name;
    std::array<uint32_t, 4> area_ids{};
    uint32_t world_map_area_id = 0;
    uint32_t map_point_x = 0, map_point_y = 0;
    uint32_t texture_width = 0, texture_height = 0;
    uint32_t offset_x = 0, offset_y = 0;
    uint32_t hit_rect_top = 0, hit_rect_left = 0, hit_rect_bottom = 0, hit_rect_right = 0;
};

using WorldMapOverlayCatalog = std::unordered_map<uint32_t, std::vector<WorldMapOverlayRecord>>;

dbc::DbcSchema world_map_overlay_schema();
Result<WorldMapOverlayCatalog> world_map_overlays_load(const GameData& data);
WorldMapOverlayCatalog world_map_overlays_from_table(const dbc::DbcTable& table);

std::span<const WorldMapOverlayRecord> world_map_overlays(const WorldMapOverlayCatalog& c, int32_t area_id);

}  // namespace korvath::formats

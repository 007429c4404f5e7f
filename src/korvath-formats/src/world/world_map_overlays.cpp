#include "korvath/formats/world/world_map_overlays.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

dbc::DbcSchema world_map_overlay_schema() {
    return detail::SchemaBuilder("WorldMapOverlay")
        .col("ID").col("WorldMapAreaID").col("AreaID", DbcColumnKind::Uint, 4)
        .col("MapPointX").col("MapPointY").col("TextureName", DbcColumnKind::String)
        .col("TextureWidth").col("TextureHeight").col("OffsetX").col("OffsetY")
        .col("HitRectTop").col("HitRectLeft").col("HitRectBottom").col("HitRectRight")
        .build();
}

WorldMapOverlayCatalog world_map_overlays_from_table(const dbc::DbcTable& table) {
    WorldMapOverlayCatalog catalog;
    for (auto row : table) {
        if (row.size() < 2) continue;
        auto area = row.u32(1);
        if (!area) continue;
        WorldMapOverlayRecord r;
        r.world_map_area_id = *area;
        for (size_t k = 0; k < 4; ++k) r.area_ids[k] = u32_or(row, 2 + k);
        r.map_point_x = u32_or(row, 6);
        r.map_point_y = u32_or(row, 7);
        r.texture_name = dbc::dbc_record_string(table, row, 8).value_or("");
        r.texture_width = u32_or(row, 9);
        r.texture_height = u32_or(row, 10);
        r.offset_x = u32_or(row, 11);
        r.offset_y = u32_or(row, 12);
        r.hit_rect_top = u32_or(row, 13);
        r.hit_rect_left = u32_or(row, 14);
        r.hit_rect_bottom = u32_or(row, 15);
        r.hit_rect_right = u32_or(row, 16);
        catalog[*area].push_back(std::move(r));
    }
    return catalog;
}

Result<WorldMapOverlayCatalog> world_map_overlays_load(const GameData& data) {
    auto table = KORVATH_TRY(dbc_load_table(data, "WorldMapOverlay", world_map_overlay_schema()));
    return world_map_overlays_from_table(table);
}

std::span<const WorldMapOverlayRecord> world_map_overlays(const WorldMapOverlayCatalog& c, int32_t area_id) {
    const auto it = c.find(static_cast<uint32_t>(area_id));
    if (it == c.end()) return {};
    return it->second;
}

}  // namespace korvath::formats

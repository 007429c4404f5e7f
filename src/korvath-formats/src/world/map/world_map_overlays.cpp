#include "korvath/formats/world/map/world_map_overlays.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

using Overlay = WorldMapOverlayRecord;
constexpr detail::TableColumns kOverlayColumns{
    "WorldMapOverlay", 17,
    column<&Overlay::world_map_area_id>(1), column<&Overlay::area_ids>(2),
    column<&Overlay::map_point_x>(6),       column<&Overlay::map_point_y>(7),
    column<&Overlay::texture_name>(8),      column<&Overlay::texture_width>(9),
    column<&Overlay::texture_height>(10),   column<&Overlay::offset_x>(11),
    column<&Overlay::offset_y>(12),         column<&Overlay::hit_rect_top>(13),
    column<&Overlay::hit_rect_left>(14),    column<&Overlay::hit_rect_bottom>(15),
    column<&Overlay::hit_rect_right>(16),
};

}  // namespace

dbc::DbcSchema world_map_overlay_schema() { return detail::table_schema(kOverlayColumns); }

WorldMapOverlayCatalog world_map_overlays_from_table(const dbc::DbcTable& table) {
    WorldMapOverlayCatalog catalog;
    for (auto row : table) {
        // A row needs its area (rows made in memory may lack it).
        if (!row.u32(1)) continue;
        WorldMapOverlayRecord r = detail::read_record(kOverlayColumns, table, row);
        const uint32_t area = r.world_map_area_id;
        catalog[area].push_back(std::move(r));
    }
    return catalog;
}

Result<WorldMapOverlayCatalog> world_map_overlays_load(const GameData& data) {
    auto table = KORVATH_TRY(
        detail::load_table(data, kOverlayColumns, detail::ReadContext::FileName, detail::ParseLabel::Bare));
    return world_map_overlays_from_table(table);
}

std::span<const WorldMapOverlayRecord> world_map_overlays(const WorldMapOverlayCatalog& c, int32_t area_id) {
    const auto it = c.find(static_cast<uint32_t>(area_id));
    if (it == c.end()) return {};
    return it->second;
}

}  // namespace korvath::formats

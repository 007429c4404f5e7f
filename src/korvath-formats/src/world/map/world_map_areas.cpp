#include "korvath/formats/world/map/world_map_areas.hpp"

#include "models/file_bytes.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// A zone's row; its id (field 0) keys it.
using Zone = WorldMapAreaRecord;
constexpr detail::TableColumns kZoneColumns{
    "WorldMapArea", 8,
    column<&Zone::map_id>(1),   column<&Zone::area_id>(2),  column<&Zone::area_name>(3),
    column<&Zone::loc_left>(4), column<&Zone::loc_right>(5), column<&Zone::loc_top>(6),
    column<&Zone::loc_bottom>(7),
};

using Continent = WorldMapContinentRecord;
constexpr detail::TableColumns kContinentColumns{
    "WorldMapContinent", 13,
    column<&Continent::map_id>(1),        column<&Continent::left_boundary>(2),
    column<&Continent::right_boundary>(3), column<&Continent::top_boundary>(4),
    column<&Continent::bottom_boundary>(5), column<&Continent::offset_x>(6),
    column<&Continent::offset_y>(7),      column<&Continent::scale>(8),
    column<&Continent::taxi_min_x>(9),    column<&Continent::taxi_min_y>(10),
    column<&Continent::taxi_max_x>(11),   column<&Continent::taxi_max_y>(12),
};

}  // namespace

WorldMapAreaCatalog world_map_area_catalog_from_table(const DbcTable& table) {
    WorldMapAreaCatalog c;
    c.order.reserve(table.record_count());
    c.by_id.reserve(table.record_count());
    for (const auto& r : table) {
        // A row needs all its fields with their kinds (rows made in memory may lack one) and a name.
        const auto id = r.u32(0);
        if (!id || !r.u32(1) || !r.u32(2) || !r.f32(4) || !r.f32(5) || !r.f32(6) || !r.f32(7)) continue;
        WorldMapAreaRecord zone = detail::read_record(kZoneColumns, table, r);
        if (zone.area_name.empty()) continue;
        c.order.push_back(*id);
        c.by_id.insert_or_assign(*id, std::move(zone));
    }
    return c;
}

Result<WorldMapAreaCatalog> world_map_area_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kZoneColumns));
    return world_map_area_catalog_from_table(table);
}

WorldMapContinentCatalog world_map_continent_catalog_from_table(const DbcTable& table) {
    WorldMapContinentCatalog c;
    for (const auto& r : table) {
        // A row needs integer fields 1 to 5 and float fields 6 to 12 (rows made in memory may
        // lack one).
        bool whole = true;
        for (size_t k = 1; k <= 5; ++k) whole = whole && r.u32(k).has_value();
        for (size_t k = 6; k <= 12; ++k) whole = whole && r.f32(k).has_value();
        if (!whole) continue;
        const WorldMapContinentRecord continent = detail::read_record(kContinentColumns, table, r);
        c.insert_or_assign(continent.map_id, continent);
    }
    return c;
}

Result<WorldMapContinentCatalog> world_map_continent_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kContinentColumns));
    return world_map_continent_catalog_from_table(table);
}

Result<std::vector<uint32_t>> world_map_zone_grid_read(const GameData& data, std::string_view name) {
    constexpr size_t kBytes = 128 * 128 * 4;
    const std::string path = fmt::format("Interface\\WorldMap\\{}.zmp", name);
    auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading {}", path));
    if (bytes.size() != kBytes) {
        return fail(ErrorKind{"ZoneGridError", 0}, "{}: expected {} bytes (128×128 u32), got {}", path, kBytes,
                    bytes.size());
    }
    const detail::FileBytes b{bytes};
    std::vector<uint32_t> cells(kBytes / 4);
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = b.u32(4 * i);
    return cells;
}

}  // namespace korvath::formats

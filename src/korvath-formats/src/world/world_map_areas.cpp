#include "korvath/formats/world/world_map_areas.hpp"

#include "models/file_bytes.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

WorldMapAreaCatalog world_map_area_catalog_from_table(const DbcTable& table) {
    WorldMapAreaCatalog c;
    c.order.reserve(table.record_count());
    c.by_id.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0), map = r.u32(1), area = r.u32(2);
        const auto l = r.f32(4), rt = r.f32(5), t = r.f32(6), b = r.f32(7);
        auto name = dbc::dbc_record_string(table, r, 3);
        if (!id || !map || !area || !name || !l || !rt || !t || !b) continue;
        c.order.push_back(*id);
        c.by_id.insert_or_assign(*id, WorldMapAreaRecord{std::move(*name), *map, *area, *l, *rt, *t, *b});
    }
    return c;
}

Result<WorldMapAreaCatalog> world_map_area_catalog_load(const GameData& data) {
    using K = DbcColumnKind;
    auto schema = detail::SchemaBuilder("WorldMapArea")
                      .col("ID").col("MapID").col("AreaID").col("AreaName", K::String)
                      .col("LocLeft", K::Float).col("LocRight", K::Float).col("LocTop", K::Float)
                      .col("LocBottom", K::Float)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "WorldMapArea", std::move(schema)));
    return world_map_area_catalog_from_table(table);
}

WorldMapContinentCatalog world_map_continent_catalog_from_table(const DbcTable& table) {
    WorldMapContinentCatalog c;
    for (const auto& r : table) {
        if (r.size() < 13) continue;
        std::optional<uint32_t> u[6];
        std::optional<float> f[13];
        bool ok = true;
        for (size_t k = 1; k <= 5; ++k) ok = ok && (u[k] = r.u32(k)).has_value();
        for (size_t k = 6; k <= 12; ++k) ok = ok && (f[k] = r.f32(k)).has_value();
        if (!ok) continue;
        c.insert_or_assign(*u[1], WorldMapContinentRecord{*u[1], *u[2], *u[3], *u[4], *u[5], *f[6], *f[7], *f[8],
                                                          *f[9], *f[10], *f[11], *f[12]});
    }
    return c;
}

Result<WorldMapContinentCatalog> world_map_continent_catalog_load(const GameData& data) {
    using K = DbcColumnKind;
    auto schema = detail::SchemaBuilder("WorldMapContinent")
                      .col("ID").col("MapID").col("LeftBoundary").col("RightBoundary").col("TopBoundary")
                      .col("BottomBoundary").col("OffsetX", K::Float).col("OffsetY", K::Float)
                      .col("Scale", K::Float).col("TaxiMinX", K::Float).col("TaxiMinY", K::Float)
                      .col("TaxiMaxX", K::Float).col("TaxiMaxY", K::Float)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "WorldMapContinent", std::move(schema)));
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

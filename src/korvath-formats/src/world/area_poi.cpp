#include "korvath/formats/world/area_poi.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

Result<AreaPoiCatalog> area_poi_catalog_load(const GameData& data) {
    DbcSchema s{"AreaPOI", {}};
    for (auto name : {"ID", "Importance", "Icon", "FactionID"}) dbc_schema_push_column(s, {name, 1, DbcFieldKind::U32});
    dbc_schema_push_column(s, {"Pos", 3, DbcFieldKind::F32});
    for (auto name : {"ContinentID", "Flags", "AreaID"}) dbc_schema_push_column(s, {name, 1, DbcFieldKind::U32});
    dbc_schema_push_localized(s, "Name");
    dbc_schema_push_localized(s, "Description");
    dbc_schema_push_column(s, {"WorldStateID", 1, DbcFieldKind::U32});
    auto table = KORVATH_TRY(dbc_load_table(data, "AreaPOI", std::move(s)));

    AreaPoiCatalog c;
    for (auto row : table) {
        auto id = row.u32(0);
        auto x = row.f32(4), y = row.f32(5), z = row.f32(6);
        if (!id || !x || !y || !z) continue;
        AreaPoiRecord r;
        r.id = *id;
        r.importance = u32_or(row, 1);
        r.icon = u32_or(row, 2);
        r.faction_id = u32_or(row, 3);
        r.position = {*x, *y, *z};
        r.continent_id = u32_or(row, 7);
        r.flags = u32_or(row, 8);
        r.area_id = u32_or(row, 9);
        r.name = detail::localized_or_empty(table, row, 10, data.locale_index);
        r.description = detail::localized_or_empty(table, row, 19, data.locale_index);
        r.world_state_id = u32_or(row, 28);
        c.by_id[*id] = c.records.size();
        c.records.push_back(std::move(r));
    }
    return c;
}

const AreaPoiRecord* area_poi_get(const AreaPoiCatalog& c, uint32_t id) {
    auto it = c.by_id.find(id);
    return it == c.by_id.end() ? nullptr : &c.records[it->second];
}

}  // namespace korvath::formats

#include "korvath/formats/world/map/area_poi.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

using Poi = AreaPoiRecord;
constexpr detail::TableColumns kPoiColumns{
    "AreaPOI", 29,
    column<&Poi::id>(0),           column<&Poi::importance>(1), column<&Poi::icon>(2),
    column<&Poi::faction_id>(3),   column<&Poi::position>(4),   column<&Poi::continent_id>(7),
    column<&Poi::flags>(8),        column<&Poi::area_id>(9),    column<&Poi::name, Localized>(10),
    column<&Poi::description, Localized>(19),                   column<&Poi::world_state_id>(28),
};

}  // namespace

Result<AreaPoiCatalog> area_poi_catalog_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    auto table = KORVATH_TRY(detail::load_table(data, kPoiColumns, ReadContext::FileName, ParseLabel::Bare));
    // Every row is kept in file order; the index by id points at the last row of an id.
    AreaPoiCatalog c;
    c.records.reserve(table.record_count());
    for (const auto& row : table) {
        AreaPoiRecord r = detail::read_record(kPoiColumns, table, row, data.locale_index);
        c.by_id.insert_or_assign(r.id, c.records.size());
        c.records.push_back(std::move(r));
    }
    return c;
}

const AreaPoiRecord* area_poi_get(const AreaPoiCatalog& c, uint32_t id) {
    auto it = c.by_id.find(id);
    return it == c.by_id.end() ? nullptr : &c.records[it->second];
}

}  // namespace korvath::formats

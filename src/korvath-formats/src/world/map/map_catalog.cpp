#include "korvath/formats/world/map/map_catalog.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

// One Map.dbc row: its record and the values the catalog keeps in maps of their own.
struct MapRow : MapRecord {
    uint32_t id = 0;
    std::string directory;
    uint32_t instance_type = 0;
    std::string display_name;
    uint32_t area_table_id = 0;
    uint32_t loading_screen = 0;
};

constexpr detail::TableColumns kMapColumns{
    "Map", 42,
    column<&MapRow::id>(0),                column<&MapRow::directory>(1),
    column<&MapRow::instance_type>(2),     column<&MapRow::display_name, Localized>(4),
    column<&MapRow::min_level>(13),        column<&MapRow::column14>(14),
    column<&MapRow::column15>(15),         column<&MapRow::column16>(16),
    column<&MapRow::column17>(17),         column<&MapRow::column18>(18),
    column<&MapRow::area_table_id>(19),    column<&MapRow::description0, Localized>(20),
    column<&MapRow::description1, Localized>(29), column<&MapRow::loading_screen>(38),
    column<&MapRow::level_bracket_size>(39), column<&MapRow::column40>(40),
    column<&MapRow::column41>(41),
};

}  // namespace

MapCatalog map_catalog_from_table(const DbcTable& table, uint8_t locale) {
    MapCatalog c;
    const size_t n = table.record_count();
    c.records.reserve(n);
    c.directories.reserve(n);
    c.display_names.reserve(n);
    c.instance_types.reserve(n);
    c.area_table_ids.reserve(n);
    for (const auto& r : table) {
        if (!r.u32(0)) continue;
        MapRow m = detail::read_record(kMapColumns, table, r, locale);
        m.column41 = r.f32(41).value_or(1.0f);  // 1.0, not 0, when absent
        const uint32_t id = m.id;
        c.area_table_ids.insert_or_assign(id, m.area_table_id);
        detail::assign_or_erase(c.directories, id, !m.directory.empty(), std::move(m.directory));
        detail::assign_or_erase(c.display_names, id, !m.display_name.empty(), std::move(m.display_name));
        // Rows made in memory may lack the instance type: such a row has none.
        detail::assign_or_erase(c.instance_types, id, r.u32(2).has_value(), m.instance_type);
        detail::assign_or_erase(c.loading_screens, id, m.loading_screen != 0, m.loading_screen);
        c.records.insert_or_assign(id, std::move(static_cast<MapRecord&>(m)));
    }
    return c;
}

Result<MapCatalog> map_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kMapColumns, detail::ReadContext::FullPath));
    return map_catalog_from_table(table, data.locale_index);
}

std::optional<std::string> map_directory(const MapCatalog& c, uint32_t id) {
    return detail::find_copy(c.directories, id);
}
std::optional<std::string> map_display_name(const MapCatalog& c, uint32_t id) {
    return detail::find_copy(c.display_names, id);
}
const MapRecord* map_record(const MapCatalog& c, uint32_t id) { return detail::find_or_null(c.records, id); }
std::optional<uint32_t> map_area_table_id(const MapCatalog& c, uint32_t id) {
    return detail::find_copy(c.area_table_ids, id);
}
std::optional<uint32_t> map_instance_type(const MapCatalog& c, uint32_t id) {
    return detail::find_copy(c.instance_types, id);
}
bool map_instance_type_is_one(const MapCatalog& c, uint32_t id) { return map_instance_type(c, id) == 1u; }
std::optional<uint32_t> map_loading_screen_id(const MapCatalog& c, uint32_t id) {
    return detail::find_copy(c.loading_screens, id);
}

std::pair<uint32_t, uint32_t> map_level_bracket(const MapRecord& r, uint8_t index) {
    if (r.level_bracket_size == 0) return {0, 0};
    const uint32_t low = uint32_t{index} * r.level_bracket_size + r.min_level;
    const uint32_t end = low + r.level_bracket_size;
    const uint32_t high = end == 0 ? 0 : std::min(end - 1, 60u);
    return {low, high};
}

}  // namespace korvath::formats

#include "korvath/formats/world/map_catalog.hpp"

#include <algorithm>
#include <unordered_set>

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::f32_or;
using detail::u32_or;

DbcSchema map_schema() {
    detail::SchemaBuilder b("Map");
    for (uint32_t c = 0; c < 42; ++c) {
        switch (c) {
            case 0: b.col("ID"); break;
            case 1: b.col("Directory", DbcColumnKind::String); break;
            case 2: b.col("InstanceType"); break;
            case 4: b.col("MapName", DbcColumnKind::String); break;
            case 17: case 18: case 41: b.col(fmt::format("_f{}", c), DbcColumnKind::Float); break;
            case 19: b.col("AreaTableID"); break;
            case 20: b.col("MapDescription0", DbcColumnKind::String); break;
            case 29: b.col("MapDescription1", DbcColumnKind::String); break;
            case 38: b.col("LoadingScreenID"); break;
            default: b.col(fmt::format("_pad{}", c));
        }
    }
    return b.build();
}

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
        const auto id = r.u32(0);
        if (!id) continue;
        MapRecord m;
        m.description0 = detail::localized_or_empty(table, r, 20, locale);
        m.description1 = detail::localized_or_empty(table, r, 29, locale);
        m.min_level = u32_or(r, 13);
        m.column14 = u32_or(r, 14);
        m.column15 = u32_or(r, 15);
        m.column16 = u32_or(r, 16);
        m.column17 = f32_or(r, 17);
        m.column18 = f32_or(r, 18);
        m.level_bracket_size = u32_or(r, 39);
        m.column40 = u32_or(r, 40);
        m.column41 = f32_or(r, 41, 1.0f);
        c.records.insert_or_assign(*id, std::move(m));
        c.area_table_ids.insert_or_assign(*id, u32_or(r, 19));
        if (auto dir = dbc::dbc_record_string(table, r, 1)) c.directories.insert_or_assign(*id, std::move(*dir));
        if (auto name = detail::localized_non_empty(table, r, 4, locale)) {
            c.display_names.insert_or_assign(*id, std::move(*name));
        }
        if (auto type = r.u32(2)) c.instance_types.insert_or_assign(*id, *type);
        if (auto screen = r.u32(38); screen && *screen != 0) c.loading_screens.insert_or_assign(*id, *screen);
    }
    return c;
}

Result<MapCatalog> map_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_dbc(data, "Map", map_schema(), detail::ReadContext::FullPath));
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

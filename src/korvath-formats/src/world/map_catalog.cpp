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

AreaTableCatalog area_table_catalog_from_table(const DbcTable& table, uint8_t locale) {
    AreaTableCatalog c;
    c.areas.reserve(table.record_count());
    c.file_order.reserve(table.record_count());
    bool replaced = false;
    for (const auto& r : table) {
        const auto id = r.u32(0), c1 = r.u32(1), parent = r.u32(2), c3 = r.u32(3), flags = r.u32(4);
        if (!id || !c1 || !parent || !c3 || !flags) continue;
        auto name = detail::localized_non_empty(table, r, 11, locale);
        if (!name) continue;
        const bool fresh = c.areas.insert_or_assign(*id, AreaTableRecord{std::move(*name), *c1, *parent, *c3,
                                                                         *flags, u32_or(r, 20),
                                                                         detail::i32_or(r, 10, -1)}).second;
        replaced |= !fresh;
        c.file_order.push_back(*id);
    }
    if (replaced) {
        // A replaced id keeps only its last place.
        std::unordered_set<uint32_t> seen;
        std::vector<uint32_t> order;
        for (auto it = c.file_order.rbegin(); it != c.file_order.rend(); ++it)
            if (seen.insert(*it).second) order.push_back(*it);
        c.file_order.assign(order.rbegin(), order.rend());
    }
    return c;
}

Result<AreaTableCatalog> area_table_catalog_load(const GameData& data) {
    auto schema = dbc_schema_numbered("AreaTable", 25, "c{}", DbcFieldKind::Uint);
    schema.columns[11] = {"AreaName", 1, DbcFieldKind::Str};
    auto table = KORVATH_TRY(detail::load_dbc(data, "AreaTable", std::move(schema)));
    return area_table_catalog_from_table(table, data.locale_index);
}

const AreaTableRecord* area_table_get(const AreaTableCatalog& c, uint32_t id) {
    return detail::find_or_null(c.areas, id);
}
std::optional<std::string> area_table_name(const AreaTableCatalog& c, uint32_t id) {
    const auto* r = area_table_get(c, id);
    if (!r) return std::nullopt;
    return r->name;
}
const std::unordered_map<uint32_t, AreaTableRecord>& area_table_iter(const AreaTableCatalog& c) {
    return c.areas;
}

Result<AreaAndQuestSortNames> area_and_quest_sort_names_load(const GameData& data) {
    AreaAndQuestSortNames names;
    names.areas = KORVATH_TRY(read_id_name_table(data, "DBFilesClient\\AreaTable.dbc", 11, 25, "AreaTable"));
    names.quest_sorts = KORVATH_TRY(read_id_name_table(data, "DBFilesClient\\QuestSort.dbc", 1, 10, "QuestSort"));
    return names;
}

std::optional<std::string> zone_or_sort_name(const AreaAndQuestSortNames& names, int32_t id) {
    if (id > 0) return detail::find_copy(names.areas, static_cast<uint32_t>(id));
    if (id < 0) return detail::find_copy(names.quest_sorts, static_cast<uint32_t>(-int64_t{id}));
    return std::nullopt;
}

AreaTriggerCatalog area_trigger_catalog_from_table(const DbcTable& table) {
    AreaTriggerCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0), map = r.u32(1);
        if (!id || !map) continue;
        AreaTriggerRecord t{*id, *map, f32_or(r, 2), f32_or(r, 3), f32_or(r, 4), f32_or(r, 5),
                            f32_or(r, 6), f32_or(r, 7), f32_or(r, 8), f32_or(r, 9)};
        c.by_map[*map].push_back(t);
        ++c.count;
    }
    return c;
}

Result<AreaTriggerCatalog> area_trigger_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("AreaTrigger")
                      .col("ID").col("MapID")
                      .col("X", DbcColumnKind::Float).col("Y", DbcColumnKind::Float)
                      .col("Z", DbcColumnKind::Float).col("Radius", DbcColumnKind::Float)
                      .col("BoxLength", DbcColumnKind::Float).col("BoxWidth", DbcColumnKind::Float)
                      .col("BoxHeight", DbcColumnKind::Float).col("BoxYaw", DbcColumnKind::Float)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "AreaTrigger", std::move(schema)));
    return area_trigger_catalog_from_table(table);
}

}  // namespace korvath::formats

#include "korvath/formats/world/area_table.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game_data/names.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::f32_or;
using detail::u32_or;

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

bool area_flag1_inherited(const AreaTableCatalog& areas, uint32_t area_id) {
    const AreaTableRecord* a = area_table_get(areas, area_id);
    if (!a) return false;
    if (a->flags & 0x2) return a->flags & 0x1;
    const AreaTableRecord* parent = area_table_get(areas, a->parent_area_id);
    return (parent ? parent->flags : a->flags) & 0x1;
}

std::optional<uint32_t> area_zone_root(const AreaTableCatalog& areas, uint32_t area_id) {
    uint32_t current = area_id;
    for (int i = 0; i < 8; ++i) {
        const AreaTableRecord* a = area_table_get(areas, current);
        if (!a) return std::nullopt;
        if (a->parent_area_id == 0) return current;
        current = a->parent_area_id;
    }
    return std::nullopt;
}

std::optional<uint32_t> area_id_by_name(const AreaTableCatalog& areas, std::string_view name) {
    std::optional<uint32_t> last;
    for (uint32_t id : areas.file_order) {
        const AreaTableRecord* a = area_table_get(areas, id);
        if (!a || !detail::equal_ignoring_ascii_case(a->name, name)) continue;
        if (a->parent_area_id == 0) return id;
        last = id;
    }
    return last;
}

bool area_trigger_contains(const AreaTriggerRecord& t, AreaTriggerPoint p) {
    if (t.radius != 0.0f) {
        const float dx = p.x - t.x, dy = p.y - t.y, dz = p.z - t.z;
        return t.radius * t.radius >= dx * dx + dy * dy + dz * dz;
    }
    const float s = std::sin(t.box_yaw), c = std::cos(t.box_yaw);
    const float dx = p.x - t.x, dy = p.y - t.y, dz = p.z - t.z;
    const float u = c * dx + s * dy;
    const float v = c * dy - s * dx;
    const float hl = t.box_length / 2, hw = t.box_width / 2, hh = t.box_height / 2;
    return u > -hl && u < hl && v > -hw && v < hw && dz > -hh && dz < hh;
}

const std::vector<AreaTriggerRecord>& area_triggers_of_map(const AreaTriggerCatalog& triggers,
                                                           uint32_t map_id) {
    static const std::vector<AreaTriggerRecord> kNone;
    auto it = triggers.by_map.find(map_id);
    return it == triggers.by_map.end() ? kNone : it->second;
}

const AreaTriggerRecord* area_trigger_find(const AreaTriggerCatalog& triggers, uint32_t map_id,
                                           AreaTriggerPoint p) {
    for (const auto& t : area_triggers_of_map(triggers, map_id))
        if (area_trigger_contains(t, p)) return &t;
    return nullptr;
}

}  // namespace korvath::formats

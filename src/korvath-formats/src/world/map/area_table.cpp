#include "korvath/formats/world/map/area_table.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "game_data/ascii_case.hpp"
#include "tables/named_rows.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;
using detail::ParseLabel;
using detail::ReadContext;

// The area flag that area_flag1_inherited answers, and the flag by which an area keeps its own
// value of it instead of taking its parent's.
constexpr uint32_t kAreaFlag1 = 0x1;
constexpr uint32_t kAreaFlagKeepsOwnFlag1 = 0x2;

using Area = AreaTableRecord;
constexpr detail::TableColumns kAreaColumns{
    "AreaTable", 25,
    column<&Area::column1>(1), column<&Area::parent_area_id>(2), column<&Area::column3>(3),
    column<&Area::flags>(4),   column<&Area::name, Localized>(11), column<&Area::column20>(20),
};

// The name maps of AreaTable and QuestSort read an id and its localized name.
using detail::NamedRow;
constexpr detail::TableColumns kAreaNameColumns{
    kAreaColumns.name, kAreaColumns.field_count,
    column<&NamedRow::id>(0), column<&NamedRow::name, Localized>(11),
};
constexpr auto kQuestSortNameColumns = detail::named_row_columns("QuestSort");

// The id -> name map of a table: rows with an empty name are left out, a later row of an id
// replaces an earlier one.
template <typename Columns>
Result<IdTextMap> id_names_load(const GameData& data, const Columns& columns) {
    auto table = KORVATH_TRY(detail::load_table(data, columns, ReadContext::FullPath, ParseLabel::Bare));
    IdTextMap names;
    names.reserve(table.record_count());
    for (const auto& row : table) {
        NamedRow r = detail::read_record(columns, table, row, data.locale_index);
        if (!r.name.empty()) names.insert_or_assign(r.id, std::move(r.name));
    }
    return names;
}

using Trigger = AreaTriggerRecord;
constexpr detail::TableColumns kTriggerColumns{
    "AreaTrigger", 10,
    column<&Trigger::id>(0),         column<&Trigger::map_id>(1),     column<&Trigger::x>(2),
    column<&Trigger::y>(3),          column<&Trigger::z>(4),          column<&Trigger::radius>(5),
    column<&Trigger::box_length>(6), column<&Trigger::box_width>(7),  column<&Trigger::box_height>(8),
    column<&Trigger::box_yaw>(9),
};

}  // namespace

AreaTableCatalog area_table_catalog_from_table(const DbcTable& table, uint8_t locale) {
    AreaTableCatalog c;
    c.areas.reserve(table.record_count());
    c.file_order.reserve(table.record_count());
    bool replaced = false;
    for (const auto& r : table) {
        // A row needs integer fields 0 to 4 (rows made in memory may lack one) and a name.
        const auto id = r.u32(0);
        if (!id || !r.u32(1) || !r.u32(2) || !r.u32(3) || !r.u32(4)) continue;
        AreaTableRecord area = detail::read_record(kAreaColumns, table, r, locale);
        if (area.name.empty()) continue;
        area.column10 = r.i32(10).value_or(-1);  // -1, not 0, when absent
        replaced |= !c.areas.insert_or_assign(*id, std::move(area)).second;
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
    auto table = KORVATH_TRY(detail::load_table(data, kAreaColumns));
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
    names.areas = KORVATH_TRY(id_names_load(data, kAreaNameColumns));
    names.quest_sorts = KORVATH_TRY(id_names_load(data, kQuestSortNameColumns));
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
        // A row needs integer fields 0 and 1 (rows made in memory may lack one).
        if (!r.u32(0) || !r.u32(1)) continue;
        const AreaTriggerRecord t = detail::read_record(kTriggerColumns, table, r);
        c.by_map[t.map_id].push_back(t);
        ++c.count;
    }
    return c;
}

Result<AreaTriggerCatalog> area_trigger_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kTriggerColumns));
    return area_trigger_catalog_from_table(table);
}

bool area_flag1_inherited(const AreaTableCatalog& areas, uint32_t area_id) {
    const AreaTableRecord* a = area_table_get(areas, area_id);
    if (!a) return false;
    if (a->flags & kAreaFlagKeepsOwnFlag1) return a->flags & kAreaFlag1;
    const AreaTableRecord* parent = area_table_get(areas, a->parent_area_id);
    return (parent ? parent->flags : a->flags) & kAreaFlag1;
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

#include "korvath/formats/world/map/wmo_area.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

// One WMOAreaTable row: its record and the key it is kept under.
struct WmoAreaRow : WmoAreaRecord {
    uint32_t wmo = 0;
    uint32_t name_set = 0;
    int32_t group = 0;  // -1: the row of the whole name set
};

constexpr detail::TableColumns kWmoAreaColumns{
    "WMOAreaTable", 20,
    column<&WmoAreaRow::wmo>(1),           column<&WmoAreaRow::name_set>(2),
    column<&WmoAreaRow::group>(3),         column<&WmoAreaRow::id>(0),
    column<&WmoAreaRow::sound_provider_pref>(4), column<&WmoAreaRow::sound_provider_pref_underwater>(5),
    column<&WmoAreaRow::ambience_id>(6),   column<&WmoAreaRow::zone_music>(7),
    column<&WmoAreaRow::intro_sound>(8),   column<&WmoAreaRow::area_table_id>(10),
    column<&WmoAreaRow::area_name, Localized>(11),
};

constexpr int32_t kWholeNameSet = -1;

}  // namespace

WmoAreaCatalog wmo_area_catalog_from_table(const DbcTable& table, uint8_t locale) {
    WmoAreaCatalog c;
    for (const auto& r : table) {
        WmoAreaRow row = detail::read_record(kWmoAreaColumns, table, r, locale);
        WmoAreaRecord rec = std::move(static_cast<WmoAreaRecord&>(row));
        if (row.group == kWholeNameSet) {
            c.by_name_set.insert_or_assign({row.wmo, row.name_set}, std::move(rec));
        } else {
            c.by_group.insert_or_assign({row.wmo, row.name_set, row.group}, std::move(rec));
        }
    }
    return c;
}

Result<WmoAreaCatalog> wmo_area_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kWmoAreaColumns));
    return wmo_area_catalog_from_table(table, data.locale_index);
}

const WmoAreaRecord* wmo_area_by_group(const WmoAreaCatalog& c, uint32_t wmo_id, uint32_t name_set,
                                       int32_t group_id) {
    return detail::find_or_null(c.by_group, std::tuple{wmo_id, name_set, group_id});
}

const WmoAreaRecord* wmo_area_by_name_set(const WmoAreaCatalog& c, uint32_t wmo_id,
                                          uint32_t name_set) {
    return detail::find_or_null(c.by_name_set, std::pair{wmo_id, name_set});
}

const WmoAreaRecord* wmo_area_group_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set, int32_t group) {
    if (c.by_group.empty()) return nullptr;
    return wmo_area_by_group(c, wmo, name_set, group);
}

const WmoAreaRecord* wmo_area_root_row(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set) {
    if (c.by_name_set.empty()) return nullptr;
    return wmo_area_by_name_set(c, wmo, name_set);
}

std::optional<WmoAreaRecord> wmo_area_info(const WmoAreaCatalog& c, uint32_t wmo, uint32_t name_set,
                                           int32_t group) {
    const WmoAreaRecord* g = wmo_area_group_row(c, wmo, name_set, group);
    const WmoAreaRecord* r = wmo_area_root_row(c, wmo, name_set);
    if (!g && !r) {
        g = wmo_area_group_row(c, wmo, 0, group);
        r = wmo_area_root_row(c, wmo, 0);
        if (!g && !r) return std::nullopt;
    }
    if (!g) return *r;
    const WmoAreaRecord root = r ? *r : WmoAreaRecord{};
    WmoAreaRecord m = *g;
    auto pick = [](uint32_t own, uint32_t inherited) { return own != 0 ? own : inherited; };
    if (m.area_name.empty()) m.area_name = root.area_name;
    m.sound_provider_pref = pick(g->sound_provider_pref, root.sound_provider_pref);
    m.sound_provider_pref_underwater = pick(g->sound_provider_pref_underwater, root.sound_provider_pref_underwater);
    m.ambience_id = pick(g->ambience_id, root.ambience_id);
    m.zone_music = pick(g->zone_music, root.zone_music);
    m.intro_sound = pick(g->intro_sound, root.intro_sound);
    m.area_table_id = pick(g->area_table_id, root.area_table_id);
    return m;
}

}  // namespace korvath::formats

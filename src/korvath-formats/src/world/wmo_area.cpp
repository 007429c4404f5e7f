#include "korvath/formats/world/wmo_area.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

WmoAreaCatalog wmo_area_catalog_from_table(const DbcTable& table, uint8_t locale) {
    WmoAreaCatalog c;
    for (const auto& r : table) {
        WmoAreaRecord rec{detail::localized_or_empty(table, r, 11, locale),
                          u32_or(r, 0), u32_or(r, 4), u32_or(r, 5), u32_or(r, 6),
                          u32_or(r, 7), u32_or(r, 8), u32_or(r, 10)};
        const uint32_t wmo = u32_or(r, 1), name_set = u32_or(r, 2);
        const int32_t group = detail::i32_or(r, 3);
        if (group == -1) {
            c.by_name_set.insert_or_assign({wmo, name_set}, std::move(rec));
        } else {
            c.by_group.insert_or_assign({wmo, name_set, group}, std::move(rec));
        }
    }
    return c;
}

Result<WmoAreaCatalog> wmo_area_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("WMOAreaTable")
                      .col("ID").col("WMOID").col("NameSetID").col("WMOGroupID")
                      .col("SoundProviderPref").col("SoundProviderPrefUnderwater").col("AmbienceID")
                      .col("ZoneMusic").col("IntroSound").col("Flags").col("AreaTableID")
                      .col("AreaName", DbcColumnKind::String)
                      .numbered("_pad", 12, 8)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "WMOAreaTable", std::move(schema)));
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

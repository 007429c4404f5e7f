#include "korvath/formats/characters/talent_catalog.hpp"

#include "korvath/formats/spells/spell_catalog.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

using detail::u32_or;

Result<TalentCatalog> talent_catalog_load(const GameData& data) {
    using K = DbcColumnKind;
    auto tab_schema = dbc_schema_numbered("TalentTab", 15, "F{}", K::Uint);
    tab_schema.columns[1] = {"NameEnUs", 1, K::String};
    tab_schema.columns[14] = {"BackgroundFile", 1, K::String};
    auto tabs = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\TalentTab.dbc", "reading TalentTab.dbc",
                                              std::move(tab_schema), "TalentTab.dbc"));
    const auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    TalentCatalog c;
    for (auto row : tabs) {
        auto id = row.u32(0);
        if (!id) continue;
        TalentTabRecord t;
        t.name = detail::localized_or_empty(tabs, row, 1, data.locale_index);
        t.background = dbc::dbc_record_string(tabs, row, 14).value_or("");
        if (auto icon = row.u32(10))
            if (auto it = icons.find(*icon); it != icons.end()) t.icon = it->second;
        t.id = *id;
        t.race_mask = u32_or(row, 11);
        t.class_mask = u32_or(row, 12);
        c.tabs.push_back(std::move(t));
    }
    auto talents = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\Talent.dbc", "reading Talent.dbc",
                                                 dbc_schema_numbered("Talent", 21, "F{}", K::Uint), "Talent.dbc"));
    for (auto row : talents) {
        auto id = row.u32(0);
        if (!id) continue;
        TalentRecord t;
        t.id = *id;
        t.tab = u32_or(row, 1);
        t.tier = u32_or(row, 2);
        t.column = u32_or(row, 3);
        for (size_t k = 0; k < 5; ++k) t.rank_spells[k] = u32_or(row, 4 + k);
        t.prereq_talent = u32_or(row, 13);
        t.prereq_rank = u32_or(row, 16);
        t.flag = u32_or(row, 19) & 1;
        t.required_spell = u32_or(row, 20);
        c.talents[t.tab].push_back(t);
    }
    return c;
}

std::vector<const TalentTabRecord*> talent_tabs_for(const TalentCatalog& c, uint8_t race, uint8_t cls) {
    std::vector<const TalentTabRecord*> out;
    const auto r = static_cast<uint8_t>(race - 1), k = static_cast<uint8_t>(cls - 1);
    if (r >= 32 || k >= 32) return out;
    for (const auto& t : c.tabs)
        if ((t.race_mask & (1u << r)) && (t.class_mask & (1u << k))) out.push_back(&t);
    return out;
}

std::span<const TalentRecord> talent_tab_talents(const TalentCatalog& c, uint32_t tab) {
    auto list = detail::find_or_null(c.talents, tab);
    if (!list) return {};
    return *list;
}

size_t talent_count(const TalentCatalog& c) {
    size_t n = 0;
    for (const auto& [tab, list] : c.talents) n += list.size();
    return n;
}

const TalentRecord* talent_find(const TalentCatalog& c, uint32_t tab, uint32_t talent) {
    for (const auto& t : talent_tab_talents(c, tab))
        if (t.id == talent) return &t;
    return nullptr;
}

uint32_t talent_rank_count(const TalentRecord& talent) {
    uint32_t n = 0;
    while (n < talent.rank_spells.size() && talent.rank_spells[n] != 0) ++n;
    return n;
}

}  // namespace korvath::formats

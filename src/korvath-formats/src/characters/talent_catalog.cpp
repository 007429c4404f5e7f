#include "korvath/formats/characters/talent_catalog.hpp"

#include "korvath/formats/spells/spell_catalog.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

using detail::column;

using Tab = TalentTabRecord;
constexpr detail::TableColumns kTabColumns{
    "TalentTab", 15,
    column<&Tab::id>(0),
    column<&Tab::name, detail::Localized>(1),
    column<&Tab::race_mask>(11),
    column<&Tab::class_mask>(12),
    column<&Tab::background>(14),
};
constexpr size_t kTabIcon = 10;  // the icon's id, looked up in the spell icon paths

constexpr detail::TableColumns kTalentColumns{
    "Talent", 21,
    column<&TalentRecord::id>(0),
    column<&TalentRecord::tab>(1),
    column<&TalentRecord::tier>(2),
    column<&TalentRecord::column>(3),
    column<&TalentRecord::rank_spells>(4),
    column<&TalentRecord::prereq_talent>(13),
    column<&TalentRecord::prereq_rank>(16),
    column<&TalentRecord::required_spell>(20),
};
constexpr size_t kTalentFlags = 19;
constexpr uint32_t kTalentFlag = 0x1;  // the one flag a talent keeps

}  // namespace

// Every row with an id is kept, in file order, repeated ids too.
Result<TalentCatalog> talent_catalog_load(const GameData& data) {
    auto tabs = KORVATH_TRY(detail::load_table(data, kTabColumns));
    const auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    TalentCatalog c;
    for (auto row : tabs) {
        if (!row.u32(0)) continue;
        Tab t = detail::read_record(kTabColumns, tabs, row, data.locale_index);
        if (auto icon = row.u32(kTabIcon))
            if (auto it = icons.find(*icon); it != icons.end()) t.icon = it->second;
        c.tabs.push_back(std::move(t));
    }
    auto talents = KORVATH_TRY(detail::load_table(data, kTalentColumns));
    for (auto row : talents) {
        if (!row.u32(0)) continue;
        TalentRecord t = detail::read_record(kTalentColumns, talents, row);
        t.flag = (row.u32(kTalentFlags).value_or(0) & kTalentFlag) != 0;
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

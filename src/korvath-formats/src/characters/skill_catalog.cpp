#include "korvath/formats/characters/skill_catalog.hpp"

#include "korvath/formats/spells/spell_catalog.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

using detail::u32_or;
using K = DbcColumnKind;

DbcSchema f_schema(std::string name, uint32_t count, std::initializer_list<size_t> strings) {
    auto s = dbc_schema_numbered(std::move(name), count, "F{}", K::Uint);
    for (size_t k : strings) s.columns[k].kind = K::String;
    return s;
}

bool in_range(uint8_t race, uint8_t cls) {
    return static_cast<uint8_t>(race - 1) <= 31 && static_cast<uint8_t>(cls - 1) <= 31;
}

}  // namespace

Result<SkillCatalog> skill_catalog_load(const GameData& data) {
    SkillCatalog c;
    const auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    const uint8_t locale = data.locale_index;

    auto line_schema = f_schema("SkillLine", 22, {3, 12});
    line_schema.columns[3].name = "NameEnUs";
    line_schema.columns[12].name = "DescEnUs";
    auto lines = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\SkillLine.dbc", "reading SkillLine.dbc",
                                               std::move(line_schema), "SkillLine.dbc"));
    for (auto row : lines) {
        auto id = row.u32(0);
        if (!id) continue;
        SkillLineRecord r;
        r.name = detail::localized_or_empty(lines, row, 3, locale);
        r.description = detail::localized_or_empty(lines, row, 12, locale);
        if (auto icon = row.u32(21); icon && *icon != 0)
            if (auto it = icons.find(*icon); it != icons.end()) r.icon = it->second;
        r.category = u32_or(row, 1);
        c.lines.insert_or_assign(*id, std::move(r));
    }

    auto abilities = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\SkillLineAbility.dbc",
                                                   "reading SkillLineAbility.dbc",
                                                   f_schema("SkillLineAbility", 15, {}), "SkillLineAbility.dbc"));
    for (auto row : abilities) {
        auto skill = row.u32(1), spell = row.u32(2);
        if (!skill || !spell) continue;
        auto [it, added] = c.abilities.try_emplace(
            *spell, SkillAbility{*skill, u32_or(row, 7), u32_or(row, 8), u32_or(row, 11), u32_or(row, 10)});
        if (!added && it->second.superseded_by == 0) it->second.superseded_by = u32_or(row, 8);
    }
    for (const auto& [spell, a] : c.abilities)
        if (a.superseded_by != 0) c.previous_ranks[a.superseded_by] = spell;

    // The rules and the categories are optional.
    if (auto rules = dbc_load_table_at(data, "DBFilesClient\\SkillRaceClassInfo.dbc", "reading SkillRaceClassInfo.dbc",
                                       f_schema("SkillRaceClassInfo", 8, {}), "SkillRaceClassInfo.dbc")) {
        for (auto row : *rules)
            if (auto skill = row.u32(1))
                c.race_class_rules[*skill].push_back({u32_or(row, 2), u32_or(row, 3), u32_or(row, 4),
                                                      u32_or(row, 5), u32_or(row, 6), u32_or(row, 7)});
    }
    if (auto cats = dbc_load_table_at(data, "DBFilesClient\\SkillLineCategory.dbc", "reading SkillLineCategory.dbc",
                                      f_schema("SkillLineCategory", 11, {1}), "SkillLineCategory.dbc")) {
        for (auto row : *cats) {
            auto id = row.u32(0);
            auto name = detail::localized_non_empty(*cats, row, 1, locale);
            if (id && name) c.categories.insert_or_assign(*id, SkillCategory{*name, u32_or(row, 10)});
        }
    }
    return c;
}

const SkillLineRecord* skill_line_get(const SkillCatalog& c, uint32_t skill) {
    return detail::find_or_null(c.lines, skill);
}

std::optional<uint32_t> skill_line_for_spell(const SkillCatalog& c, uint32_t spell) {
    auto a = skill_ability_get(c, spell);
    if (!a) return std::nullopt;
    return a->skill_line;
}

const SkillAbility* skill_ability_get(const SkillCatalog& c, uint32_t spell) {
    return detail::find_or_null(c.abilities, spell);
}

std::optional<std::pair<std::string_view, uint32_t>> skill_category_get(const SkillCatalog& c, uint32_t id) {
    auto cat = detail::find_or_null(c.categories, id);
    if (!cat) return std::nullopt;
    return std::pair<std::string_view, uint32_t>{cat->name, cat->f10};
}

const SkillRaceClassRow* skill_race_class_row(const SkillCatalog& c, uint32_t skill, uint8_t race, uint8_t cls) {
    if (!in_range(race, cls) || c.race_class_rules.empty()) return nullptr;
    auto rows = detail::find_or_null(c.race_class_rules, skill);
    if (!rows) return nullptr;
    const uint32_t rb = 1u << (race - 1), cb = 1u << (cls - 1);
    for (const auto& r : *rows)
        if ((r.race_mask == 0 || (r.race_mask & rb)) && (r.class_mask == 0 || (r.class_mask & cb))) return &r;
    return nullptr;
}

std::optional<SkillRaceClassInfo> skill_race_class_info(const SkillCatalog& c, uint32_t skill, uint8_t race,
                                                        uint8_t cls) {
    auto r = skill_race_class_row(c, skill, race, cls);
    if (!r) return std::nullopt;
    return SkillRaceClassInfo{r->flags, r->min_level, r->f6, r->f7};
}

bool skill_gains_announced(const SkillCatalog& c, uint32_t skill, uint8_t race, uint8_t cls) {
    auto r = skill_race_class_row(c, skill, race, cls);
    return r && !(r->flags & 0x402);
}

uint32_t spell_skill_tab(const SkillCatalog& c, uint32_t spell, uint8_t race, uint8_t cls) {
    auto a = skill_ability_get(c, spell);
    if (!a) return 0;
    if (in_range(race, cls) && !c.race_class_rules.empty()) {
        auto r = skill_race_class_row(c, a->skill_line, race, cls);
        if (!r || (r->flags & 0x080)) return 0;
    }
    return a->skill_line;
}

std::optional<uint32_t> spell_next_rank(const SkillCatalog& c, uint32_t spell) {
    auto a = skill_ability_get(c, spell);
    if (!a || a->superseded_by == 0) return std::nullopt;
    return a->superseded_by;
}

bool spell_higher_rank_known(const SkillCatalog& c, uint32_t spell, const std::unordered_set<uint32_t>& known) {
    uint32_t current = spell;
    for (int step = 0; step < 16; ++step) {
        auto next = spell_next_rank(c, current);
        if (!next) return false;
        current = *next;
        if (known.contains(current)) return true;
    }
    return false;
}

std::pair<bool, uint32_t> spell_highest_known_rank(const SkillCatalog& c, uint32_t spell,
                                                   const std::unordered_set<uint32_t>& known) {
    uint32_t first = spell;
    for (int step = 0; step < 16; ++step) {
        auto prev = detail::find_or_null(c.previous_ranks, first);
        if (!prev || *prev == first) break;
        first = *prev;
    }
    bool found = known.contains(first);
    uint32_t answer = first, current = first;
    for (int step = 0; step < 16; ++step) {
        auto next = spell_next_rank(c, current);
        if (!next) break;
        current = *next;
        if (known.contains(current)) {
            found = true;
            answer = current;
        }
    }
    return {found, answer};
}

}  // namespace korvath::formats

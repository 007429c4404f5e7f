#include "korvath/formats/characters/skill_catalog.hpp"

#include "korvath/formats/spells/spell_catalog.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

using detail::column;
using detail::Localized;

constexpr detail::TableColumns kLineColumns{
    "SkillLine", 22,
    column<&SkillLineRecord::category>(1),
    column<&SkillLineRecord::name, Localized>(3),
    column<&SkillLineRecord::description, Localized>(12),
};
constexpr size_t kLineIcon = 21;  // the icon's id, looked up in the spell icon paths

// SkillLineAbility.dbc, keyed by the spell a row names.
constexpr detail::TableColumns kAbilityColumns{
    "SkillLineAbility", 15,
    column<&SkillAbility::skill_line>(1),
    column<&SkillAbility::f7>(7),
    column<&SkillAbility::superseded_by>(8),
    column<&SkillAbility::trivial_rank_high>(10),
    column<&SkillAbility::trivial_rank_low>(11),
};
constexpr size_t kAbilitySpell = 2;

// SkillRaceClassInfo.dbc: the rules of a skill (field 1), in file order.
constexpr detail::TableColumns kRuleColumns{
    "SkillRaceClassInfo", 8,
    column<&SkillRaceClassRow::race_mask>(2),
    column<&SkillRaceClassRow::class_mask>(3),
    column<&SkillRaceClassRow::flags>(4),
    column<&SkillRaceClassRow::min_level>(5),
    column<&SkillRaceClassRow::f6>(6),
    column<&SkillRaceClassRow::f7>(7),
};
constexpr size_t kRuleSkill = 1;

constexpr detail::TableColumns kCategoryColumns{
    "SkillLineCategory", 11,
    column<&SkillCategory::name, Localized>(1),
    column<&SkillCategory::f10>(10),
};

constexpr uint32_t kRuleGainsNotAnnounced = 0x402;  // either bit
constexpr uint32_t kRuleNotInSpellbook = 0x080;

bool in_range(uint8_t race, uint8_t cls) {
    return static_cast<uint8_t>(race - 1) <= 31 && static_cast<uint8_t>(cls - 1) <= 31;
}

}  // namespace

Result<SkillCatalog> skill_catalog_load(const GameData& data) {
    SkillCatalog c;
    const auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    const uint8_t locale = data.locale_index;

    auto lines = KORVATH_TRY(detail::load_table(data, kLineColumns));
    for (auto row : lines) {
        auto id = row.u32(0);
        if (!id) continue;
        SkillLineRecord r = detail::read_record(kLineColumns, lines, row, locale);
        if (auto icon = row.u32(kLineIcon); icon && *icon != 0)
            if (auto it = icons.find(*icon); it != icons.end()) r.icon = it->second;
        c.lines.insert_or_assign(*id, std::move(r));
    }

    // The first row of a spell gives its ability; a later row gives only the next rank, when
    // the first names none.
    auto abilities = KORVATH_TRY(detail::load_table(data, kAbilityColumns));
    const size_t skill_field = detail::field_of<&SkillAbility::skill_line>(kAbilityColumns);
    for (auto row : abilities) {
        auto skill = row.u32(skill_field), spell = row.u32(kAbilitySpell);
        if (!skill || !spell) continue;
        const SkillAbility a = detail::read_record(kAbilityColumns, abilities, row);
        auto [it, added] = c.abilities.try_emplace(*spell, a);
        if (!added && it->second.superseded_by == 0) it->second.superseded_by = a.superseded_by;
    }
    for (const auto& [spell, a] : c.abilities)
        if (a.superseded_by != 0) c.previous_ranks[a.superseded_by] = spell;

    // The rules and the categories are optional.
    if (auto rules = detail::load_table(data, kRuleColumns)) {
        for (auto row : *rules)
            if (auto skill = row.u32(kRuleSkill))
                c.race_class_rules[*skill].push_back(detail::read_record(kRuleColumns, *rules, row));
    }
    // A category row without a name leaves an earlier row's category in place.
    if (auto cats = detail::load_table(data, kCategoryColumns)) {
        for (auto row : *cats) {
            auto id = row.u32(0);
            if (!id) continue;
            auto category = detail::read_record(kCategoryColumns, *cats, row, locale);
            if (!category.name.empty()) c.categories.insert_or_assign(*id, std::move(category));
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
    return r && !(r->flags & kRuleGainsNotAnnounced);
}

uint32_t spell_skill_tab(const SkillCatalog& c, uint32_t spell, uint8_t race, uint8_t cls) {
    auto a = skill_ability_get(c, spell);
    if (!a) return 0;
    if (in_range(race, cls) && !c.race_class_rules.empty()) {
        auto r = skill_race_class_row(c, a->skill_line, race, cls);
        if (!r || (r->flags & kRuleNotInSpellbook)) return 0;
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

#pragma once
// The client's read-only index of Spell.dbc with its icon paths, learn entries, language spells
// and dispel type names.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/dbc/schema.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/spells/spell_dispel_types.hpp"
#include "korvath/formats/spells/spell_id_map.hpp"
#include "korvath/formats/spells/spell_record.hpp"

namespace korvath::formats {


struct LearnSpell {
    uint32_t spell = 0;
    friend bool operator==(const LearnSpell&, const LearnSpell&) = default;
};
struct SkillStep {
    int32_t skill = 0;
    int32_t step = 0;
    friend bool operator==(const SkillStep&, const SkillStep&) = default;
};
struct LearnPetSpell {
    uint32_t spell = 0;
    friend bool operator==(const LearnPetSpell&, const LearnPetSpell&) = default;
};
using SpellLearnEntry = std::variant<LearnSpell, SkillStep, LearnPetSpell>;

// What one spell teaches: at most one entry per effect slot, in slot order.
struct SpellLearnEntries {
    std::array<SpellLearnEntry, 3> items{};
    uint8_t count = 0;
    std::span<const SpellLearnEntry> view() const { return {items.data(), count}; }
};

using SpellIconPaths = std::unordered_map<uint32_t, std::string>;

// Every map is keyed by spell id; a spell id has at most one record, from its last row, and the
// taught spells, learn entries and languages are those of that record.
struct SpellCatalog {
    SpellIdMap<SpellRecord> spells;
    SpellIdMap<uint32_t> taught_spells;
    SpellIdMap<SpellLearnEntries> learn_entries;  // never an empty list
    SpellIdMap<int32_t> languages;
    DispelTypeNames dispel_type_names;
};

// Spell.dbc with SpellIcon.dbc, SpellCategory.dbc and SpellDispelType.dbc.
Result<SpellCatalog> spell_catalog_load(const GameData& data);
Result<SpellIconPaths> spell_icon_paths_load(const GameData& data);

// Schemas of the three tables ("Spell": 173 columns; "SpellIcon"; "SpellCategory").
dbc::DbcSchema spell_schema();
dbc::DbcSchema spell_icon_schema();
dbc::DbcSchema spell_category_schema();

// The row walks over parsed tables.
SpellIconPaths spell_icon_paths_from_table(const dbc::DbcTable& table);
std::unordered_set<uint32_t> spell_flagged_categories_from_table(const dbc::DbcTable& table);
SpellCatalog spell_catalog_from_table(const dbc::DbcTable& spells, const SpellIconPaths& icons,
                                      const std::unordered_set<uint32_t>& flagged_categories,
                                      DispelTypeNames dispel_type_names, uint8_t locale_index);

const SpellRecord* spell_get(const SpellCatalog& catalog, uint32_t id);
std::optional<std::string> spell_dispel_type_name(const SpellCatalog& catalog,
                                                  const SpellRecord& record);
std::vector<SpellLearnEntry> spell_learn_entries(const SpellCatalog& catalog, uint32_t id);
std::optional<uint32_t> spell_taught_spell(const SpellCatalog& catalog, uint32_t id);
std::optional<int32_t> spell_language(const SpellCatalog& catalog, uint32_t id);

// "Name (Rank 2)" when the subtext is present and not empty, else the name.
std::string spell_display_name(const SpellRecord& record);
bool spell_is_hostile(const SpellRecord& record);
// `level_x5` is the caller's level times five (0xFFFFFFFF: no limit).
uint32_t spell_capped_level(const SpellRecord& record, uint32_t level_x5);
bool spell_has_tracking_aura(const SpellRecord& record);
bool spell_usable_in_form(const SpellRecord& record, uint8_t form, bool form_is_stance);

}  // namespace korvath::formats

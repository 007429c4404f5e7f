#pragma once
// The skill catalog: SkillLine, SkillLineAbility, SkillRaceClassInfo and SkillLineCategory with
// SpellIcon paths; skill lines of spells, race and class rules and spell rank chains.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct SkillLineRecord {
    std::string name;
    std::string description;
    std::optional<std::string> icon;
    uint32_t category = 0;
};

struct SkillAbility {
    uint32_t skill_line = 0;
    uint32_t f7 = 0;
    uint32_t superseded_by = 0;  // the next rank's spell; 0: none
    uint32_t trivial_rank_low = 0;
    uint32_t trivial_rank_high = 0;
};

struct SkillRaceClassRow {
    uint32_t race_mask = 0, class_mask = 0, flags = 0, min_level = 0, f6 = 0, f7 = 0;
};

struct SkillCategory {
    std::string name;
    uint32_t f10 = 0;
};

struct SkillCatalog {
    std::unordered_map<uint32_t, SkillLineRecord> lines;
    std::unordered_map<uint32_t, SkillAbility> abilities;  // by spell id
    std::unordered_map<uint32_t, SkillCategory> categories;
    std::unordered_map<uint32_t, std::vector<SkillRaceClassRow>> race_class_rules;
    std::unordered_map<uint32_t, uint32_t> previous_ranks;
};

Result<SkillCatalog> skill_catalog_load(const GameData& data);

const SkillLineRecord* skill_line_get(const SkillCatalog& c, uint32_t skill);
std::optional<uint32_t> skill_line_for_spell(const SkillCatalog& c, uint32_t spell);
const SkillAbility* skill_ability_get(const SkillCatalog& c, uint32_t spell);
std::optional<std::pair<std::string_view, uint32_t>> skill_category_get(const SkillCatalog& c, uint32_t id);
const SkillRaceClassRow* skill_race_class_row(const SkillCatalog& c, uint32_t skill, uint8_t race, uint8_t cls);

struct SkillRaceClassInfo {
    uint32_t flags = 0, min_level = 0, f6 = 0, f7 = 0;
};
std::optional<SkillRaceClassInfo> skill_race_class_info(const SkillCatalog& c, uint32_t skill, uint8_t race,
                                                        uint8_t cls);
bool skill_gains_announced(const SkillCatalog& c, uint32_t skill, uint8_t race, uint8_t cls);
// The skill line the spellbook files the spell under; 0: the fallback tab.
uint32_t spell_skill_tab(const SkillCatalog& c, uint32_t spell, uint8_t race, uint8_t cls);
std::optional<uint32_t> spell_next_rank(const SkillCatalog& c, uint32_t spell);
bool spell_higher_rank_known(const SkillCatalog& c, uint32_t spell, const std::unordered_set<uint32_t>& known);
// (known, spell): the highest rank of the chain in `known`, else the chain's first rank.
std::pair<bool, uint32_t> spell_highest_known_rank(const SkillCatalog& c, uint32_t spell,
                                                   const std::unordered_set<uint32_t>& known);

}  // namespace korvath::formats

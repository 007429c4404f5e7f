#pragma once
// The faction catalog: FactionTemplate, Faction, FactionGroup and the races' faction templates
// from ChrRaces, with reactions and reputation entries.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct FactionTemplateRecord {
    std::array<uint32_t, 4> enemies{};  // faction ids; 0 ends the list
    std::array<uint32_t, 4> friends{};
    uint32_t faction = 0;
    uint32_t faction_group = 0;
    uint32_t friend_group = 0;
    uint32_t enemy_group = 0;
};

struct FactionRecord {
    std::array<uint32_t, 4> race_masks{};
    std::array<uint32_t, 4> class_masks{};
    std::array<int32_t, 4> bases{};
    std::array<uint32_t, 4> rep_flags{};
    int32_t reputation_index = 0;  // negative: no reputation
    uint32_t team = 0;
};

struct FactionGroupRecord {
    std::string internal_name;
    std::string name;
    uint32_t mask = 0;
};

struct FactionCatalog {
    std::vector<FactionGroupRecord> groups;
    std::unordered_map<uint32_t, FactionTemplateRecord> templates;
    std::unordered_map<uint8_t, uint32_t> race_templates;
    std::unordered_map<uint32_t, FactionRecord> factions;
    std::unordered_map<uint32_t, std::string> group_names;           // by group bit
    std::unordered_map<uint32_t, std::string> group_internal_names;  // by group bit
    std::unordered_map<uint32_t, std::string> names;                 // the last row of an id
    std::unordered_map<uint32_t, std::string> descriptions;          // the last row of an id
};

inline constexpr uint8_t kReactionHostile = 1;
inline constexpr uint8_t kReactionNeutral = 3;
inline constexpr uint8_t kReactionFriendly = 4;

Result<FactionCatalog> faction_catalog_load(const GameData& data);

const FactionTemplateRecord* faction_template_get(const FactionCatalog& c, uint32_t id);
const FactionTemplateRecord* faction_template_for_race(const FactionCatalog& c, uint8_t race);
// None also when the faction's reputation index is negative.
const FactionRecord* faction_get(const FactionCatalog& c, uint32_t id);
const std::unordered_map<uint32_t, FactionRecord>& faction_records_iter(const FactionCatalog& c);
std::optional<std::string> faction_name(const FactionCatalog& c, uint32_t id);
std::optional<std::string> faction_description(const FactionCatalog& c, uint32_t id);
std::optional<std::string> faction_group_name(const FactionCatalog& c, uint32_t mask);
std::optional<std::string> faction_group_internal_name(const FactionCatalog& c, uint32_t mask);

// 1 hostile, 4 friendly, 3 neutral: a's reaction toward b.
uint8_t faction_reaction(const FactionTemplateRecord& a, const FactionTemplateRecord& b);

std::optional<size_t> faction_reputation_entry(const FactionRecord& f, uint8_t race, uint8_t cls);
int32_t faction_base_reputation(const FactionRecord& f, uint8_t race, uint8_t cls);
bool faction_shown_for(const FactionRecord& f, uint8_t race, uint8_t cls);

}  // namespace korvath::formats

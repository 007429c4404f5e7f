#pragma once
// What the interface may ask about one unit (`UnitSnapshot`, captured by the client's unit
// feeds at push time), the GUIDs behind the unit tokens (`UnitRoster`) and the player identity
// that "player" snapshots keep up to date.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvath::ui {

struct UnitGuild {
    std::string name;
    std::string rank_name;
    int32_t rank_index = 0;
    bool operator==(const UnitGuild&) const = default;
};

inline constexpr size_t kQuestLogWords = 60;  // 20 quest-log slots of three words

struct UnitSnapshot {
    std::optional<std::string> name;
    std::optional<std::string> race_name;
    std::optional<std::string> race_file;
    std::optional<std::string> class_name;
    std::optional<std::string> class_file;  // upper case
    std::optional<UnitGuild> guild;
    std::optional<std::string> extra_text_1;  // a creature's sub-name line
    std::optional<std::string> extra_text_2;  // the faction's name when it has a reputation entry
    std::optional<std::string> creature_type_name;
    std::optional<std::string> faction_group;
    std::optional<std::string> faction_group_name;
    std::optional<int32_t> damage_bonus_stat;  // player units only
    uint64_t controller_guid = 0;              // summoner, else charmer, else creator
    uint64_t guid = 0;
    std::array<uint32_t, kQuestLogWords> quest_log_words{};  // player units only
    uint32_t health = 0;
    uint32_t health_max = 0;
    uint32_t level = 0;
    uint32_t power = 0;
    uint32_t power_max = 0;
    uint32_t unit_flags = 0;
    uint32_t player_flags = 0;
    uint32_t dynamic_flags = 0;
    uint32_t creature_type = 0;
    int32_t classification = 0;
    bool exists = false;
    bool visible = false;
    bool tapped = false;
    bool party_leader = false;
    bool tapped_by_player = false;
    bool dead = false;
    bool charmed = false;
    bool ghost = false;
    bool has_relic_slot = false;
    bool is_player = false;
    bool player_controlled = false;
    bool civilian = false;
    bool pvp = false;
    bool skinnable = false;
    bool connected = false;
    bool pvp_free_for_all = false;
    bool attackable = false;
    bool corpse = false;
    bool in_combat = false;
    uint8_t power_type = 0;
    uint8_t reaction = 0;  // above 4 is friendly
    uint8_t sex = 0;       // 2 male, 3 female, 0 unknown
    uint8_t honor_rank = 0;
    uint8_t player_bytes3_b2 = 0;
    uint8_t faction_side = 255;  // 1 or 0 by race; 255 unknown
    uint8_t raid_target_index = 0;
    bool operator==(const UnitSnapshot&) const = default;
};

inline constexpr size_t kPartySlots = 4;

// The GUIDs behind the unit tokens; 0 means nobody.
struct UnitRoster {
    std::vector<uint64_t> raid;       // "raidN" is entry N-1
    std::vector<uint64_t> raid_pets;  // "raidpetN" is entry N-1
    std::map<uint64_t, uint64_t> targets;  // tracked unit -> its target (0: none)
    uint64_t player = 0;
    uint64_t pet = 0;  // only meaningful while `player` is not 0
    uint64_t target = 0;
    uint64_t mouseover = 0;
    uint64_t npc = 0;
    std::array<uint64_t, kPartySlots> party{};
    std::array<uint64_t, kPartySlots> party_pets{};
    bool operator==(const UnitRoster&) const = default;
};

// A display name and a file token.
using NamePair = std::pair<std::string, std::string>;

// The player as the login screens and the unit API know them, also without a snapshot.
struct PlayerIdentity {
    std::string name;
    std::optional<NamePair> race;
    std::optional<NamePair> class_pair;
    uint8_t sex = 0;
    bool operator==(const PlayerIdentity&) const = default;
};

}  // namespace korvath::ui

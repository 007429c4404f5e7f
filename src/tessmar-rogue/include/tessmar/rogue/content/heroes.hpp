#pragma once
// The nine hero classes and eight races a run can be played with.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::content {

struct AutoAttack {
    float damage = 0;    // per swing
    float interval = 0;  // seconds between swings
    float reach = 0;     // yards
};

struct ClassDef {
    std::optional<AutoAttack> auto_attack;  // none for casters
    std::string_view key;
    std::string_view name;
    std::span<const std::string_view> abilities;  // in the order the class offers them
    std::string_view start_ability;
    std::string_view colour;  // #RRGGBB
    std::string_view icon;
    std::string_view blurb;
    float max_health = 0;
    float damage_reduction = 0;
    float leech = 0;
    uint8_t class_id = 0;
    uint8_t power_type = 0;  // 0 mana, 1 rage, 3 energy
};

// Race stat kinds: 0 health multiplier, 1 damage, 2 haste, 3 speed, 4 critical chance,
// 5 damage reduction, 6 regeneration, 7 pickup radius, 8 experience, 9 gold, 10 luck,
// 11 health per kill.
struct RaceBonus {
    uint32_t kind = 0;
    float value = 0;
};

struct RaceDef {
    std::string_view name;
    std::string_view key;  // upper-case race file token
    std::span<const uint8_t> bytes;
    std::string_view racial_ability;
    std::span<const std::string_view> lines;  // each beginning "- "
    uint8_t race_id = 0;
    std::span<const RaceBonus> bonuses;  // the passive lines as numbers
    uint32_t faction_template = 0;       // the installed game's faction of the race's players
};

// Class ids 2, 3, 4, 5, 7, 8, 9 and 11 give their class; any other id gives the warrior.
[[nodiscard]] const ClassDef& class_info(uint8_t class_id);
// Race ids 2 to 8 give their race; any other id gives Human.
[[nodiscard]] const RaceDef& race_info(uint8_t race_id);

[[nodiscard]] std::span<const ClassDef> class_table();
[[nodiscard]] std::span<const RaceDef> race_table();

[[nodiscard]] std::string class_display_name(const ClassDef& c, const Translate& translate);
[[nodiscard]] std::string class_blurb(const ClassDef& c, const Translate& translate);
[[nodiscard]] std::string race_display_name(const RaceDef& r, const Translate& translate);
[[nodiscard]] std::vector<std::string> race_description_lines(const RaceDef& r, const Translate& translate);

}  // namespace tessmar::rogue::content

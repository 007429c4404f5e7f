#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "tessmar/rogue/content/heroes.hpp"

namespace tessmar::rogue::content {
namespace {

using L = std::string_view;

constexpr std::array<uint8_t, 2> human_bytes{8, 0};
constexpr std::array<uint8_t, 1> orc_bytes{0};
constexpr std::array<uint8_t, 2> dwarf_bytes{1, 0};
constexpr std::array<uint8_t, 2> nightelf_bytes{3, 0};
constexpr std::array<uint8_t, 2> undead_bytes{11, 0};
constexpr std::array<uint8_t, 1> tauren_bytes{0};
constexpr std::array<uint8_t, 2> gnome_bytes{2, 0};
constexpr std::array<uint8_t, 2> troll_bytes{6, 0};

constexpr std::array<L, 3> human_lines{"- Perception: every 30 sec, +15% damage for 10 sec",
                                       "- The Human Spirit: +10% experience", "- Diplomacy: +20% gold"};
constexpr std::array<L, 2> orc_lines{"- Blood Fury: every 40 sec, +35% damage for 12 sec",
                                     "- Hardiness: +10% max health"};
constexpr std::array<L, 3> dwarf_lines{"- Stoneform: every 45 sec, a shield absorbing 30% of max health",
                                       "- Gun Specialization: +6% damage", "- Treasure Finding: +30% pickup range"};
constexpr std::array<L, 3> nightelf_lines{"- Shadowmeld: near death, 3 sec of immunity (75 sec cooldown)",
                                          "- Quickness: +8% movement speed",
                                          "- Nature Resistance: +5% damage reduction"};
constexpr std::array<L, 3> undead_lines{"- Will of the Forsaken: near death, 4 sec of immunity (60 sec cooldown)",
                                        "- Cannibalize: every kill heals 1 health",
                                        "- Shadow Resistance: +4% damage reduction"};
constexpr std::array<L, 2> tauren_lines{"- War Stomp: every 15 sec, stuns nearby enemies for 2 sec",
                                        "- Endurance: +15% max health"};
constexpr std::array<L, 3> gnome_lines{"- Escape Artist: every 20 sec, roots nearby enemies for 2 sec",
                                       "- Expansive Mind: -8% cooldowns", "- Engineering Specialization: +20% luck"};
constexpr std::array<L, 3> troll_lines{"- Berserking: every 35 sec, cooldowns recover 30% faster for 10 sec",
                                       "- Regeneration: +1.5 health per second",
                                       "- Throwing Specialization: +3% critical strike"};

// The passive lines as stat bonuses; "-8% cooldowns" is haste 1/0.92 - 1.
constexpr std::array<RaceBonus, 2> human_bonus{{{8, 0.10f}, {9, 0.20f}}};
constexpr std::array<RaceBonus, 1> orc_bonus{{{0, 0.10f}}};
constexpr std::array<RaceBonus, 2> dwarf_bonus{{{1, 0.06f}, {7, 0.30f}}};
constexpr std::array<RaceBonus, 2> nightelf_bonus{{{3, 0.08f}, {5, 0.05f}}};
constexpr std::array<RaceBonus, 2> undead_bonus{{{11, 1}, {5, 0.04f}}};
constexpr std::array<RaceBonus, 1> tauren_bonus{{{0, 0.15f}}};
constexpr std::array<RaceBonus, 2> gnome_bonus{{{2, 0.0869565f}, {10, 0.20f}}};
constexpr std::array<RaceBonus, 2> troll_bonus{{{6, 1.5f}, {4, 0.03f}}};

const std::array<RaceDef, 8> races{{
    {"Human", "HUMAN", human_bytes, "perception", human_lines, 1, human_bonus, 1},
    {"Orc", "ORC", orc_bytes, "blood_fury", orc_lines, 2, orc_bonus, 2},
    {"Dwarf", "DWARF", dwarf_bytes, "stoneform", dwarf_lines, 3, dwarf_bonus, 3},
    {"Night Elf", "NIGHTELF", nightelf_bytes, "shadowmeld", nightelf_lines, 4, nightelf_bonus, 4},
    {"Undead", "SCOURGE", undead_bytes, "will_of_the_forsaken", undead_lines, 5, undead_bonus, 5},
    {"Tauren", "TAUREN", tauren_bytes, "war_stomp", tauren_lines, 6, tauren_bonus, 6},
    {"Gnome", "GNOME", gnome_bytes, "escape_artist", gnome_lines, 7, gnome_bonus, 115},
    {"Troll", "TROLL", troll_bytes, "berserking", troll_lines, 8, troll_bonus, 116},
}};

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

std::span<const RaceDef> race_table() { return races; }

const RaceDef& race_info(uint8_t race_id) {
    if (race_id >= 2 && race_id <= 8) return races[race_id - 1u];
    return races[0];
}

std::string race_display_name(const RaceDef& r, const Translate& translate) {
    return translated_or(translate, fmt::format("race.{}.name", lower_ascii(r.key)), r.name);
}

std::vector<std::string> race_description_lines(const RaceDef& r, const Translate& translate) {
    std::vector<std::string> out;
    const std::string key = lower_ascii(r.key);
    for (size_t i = 0; i < r.lines.size(); ++i) {
        std::string_view line = r.lines[i];
        if (line.starts_with("- ")) line.remove_prefix(2);
        out.push_back(translated_or(translate, fmt::format("race.{}.line{}", key, i + 1), line));
    }
    return out;
}

}  // namespace tessmar::rogue::content

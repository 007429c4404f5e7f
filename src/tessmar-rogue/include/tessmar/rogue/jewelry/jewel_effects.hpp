#pragma once
// The effects amulets carry: stat bonuses, modifiers of the hero's spells and legendary effects,
// with their sentences, short lines and scaling.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tessmar/rogue/content/translate.hpp"
#include "tessmar/rogue/jewelry/jewelry_items.hpp"

namespace tessmar::rogue::jewelry {

// One ability by key, or none: all of the hero's spells.
using SpellRef = std::optional<std::string_view>;

// What a legendary effect reacts to: 0, 1, 5 hits; 2, 3 critical hits; 7 healing; 8 struck by a
// melee attacker; 10 a shield breaking.
struct LegendaryTrigger {
    uint32_t kind = 0;
    SpellRef spell{};
    friend bool operator==(const LegendaryTrigger&, const LegendaryTrigger&) = default;
};

// A legendary effect: its kind (0..29) and the numbers its kind uses.
struct LegendaryEffect {
    uint8_t kind = 0;
    uint8_t flag = 0;
    uint32_t n = 0;        // a count
    float frac = 0;        // a share
    float radius = 0;      // yards
    float chance = 0;
    int32_t effect = 0;    // kind 8: -1 a damage mark, 2 root, 3 stun
    float s = 0;           // kind 8: seconds, or the mark's share
    float s2 = 0;          // kind 8: the mark's seconds
    float dur = 0;         // seconds
    float cd = 0;          // seconds
    float heal = 0;        // a share
    float p = 0;           // a share
    float value = 0;
    SpellRef spell{};
    int32_t spell_id = 0;
    LegendaryTrigger trigger{};
    uint32_t rate_cap = 0;  // triggers a second at most (0: no cap)
    friend bool operator==(const LegendaryEffect&, const LegendaryEffect&) = default;
};

struct StatBonusEffect {
    StatKind stat = 0;
    float value = 0;
    friend bool operator==(const StatBonusEffect&, const StatBonusEffect&) = default;
};

// 0 power, 1 cooldown, 2 targets, 3 area, 4 duration, 5 health damage, 6 effect strength.
enum class ModifierDim : uint8_t { power = 0, cooldown, targets, area, duration, health_damage, effect };

struct SpellModifier {
    SpellRef ability{};
    float value = 0;
    ModifierDim dim = ModifierDim::power;
    friend bool operator==(const SpellModifier&, const SpellModifier&) = default;
};

using JewelEffect = std::variant<StatBonusEffect, SpellModifier, LegendaryEffect>;

[[nodiscard]] std::vector<std::string> jewel_effect_sentences(const std::vector<JewelEffect>& effects,
                                                              const content::Translate& translate);
[[nodiscard]] std::vector<std::string> jewel_effect_lines(const std::vector<JewelEffect>& effects,
                                                          const content::Translate& translate);
// A copy with every strength multiplied by the factor: cooldown modifiers stop at 0.5, target
// modifiers stay whole.
[[nodiscard]] std::vector<JewelEffect> jewel_effects_scaled(const std::vector<JewelEffect>& effects, float factor);

// The line of a legendary effect ("A hidden power" for a kind without one).
[[nodiscard]] std::string legendary_effect_line(const LegendaryEffect& effect, const content::Translate& translate);
// Its shares and chances multiplied; counts, seconds, yards and triggers kept.
[[nodiscard]] LegendaryEffect legendary_effect_scaled(const LegendaryEffect& effect, float factor);

// The translated name of one ability, or the translation of "Your spells".
[[nodiscard]] std::string spell_who_phrase(SpellRef spell, const content::Translate& translate);
[[nodiscard]] std::string spell_hits_phrase(const LegendaryTrigger& trigger, const content::Translate& translate);
// The first character upper-cased (Latin, Greek and Cyrillic letters; "ß" becomes "SS").
[[nodiscard]] std::string capitalize_first(std::string_view text);

}  // namespace tessmar::rogue::jewelry

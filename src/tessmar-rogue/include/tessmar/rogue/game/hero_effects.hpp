#pragma once
// Timed buffs, lasting effects and effect stacks that the hero carries.

#include <cstdint>
#include <string_view>

namespace tessmar::rogue::game {

struct SummonDef;

// A timed buff on the hero. Kinds: 7 an ability's absorb shield, 8 damage and 9 haste (both
// strengthened by buff power), 11 immunity, 12 thorns.
struct HeroBuff {
    uint32_t spell = 0;
    uint32_t kind = 0;
    float value = 0;
    float ends_at = 0;
    uint32_t word = 0;
    float amount = 0;
};

// A lasting effect of a talent or jewel: its kind, sub-kind, values, the ability it names, and
// the name and icon of its source. Kinds: 15 a stat bonus per stack, 18 and 20 shield talents,
// 19 cheat death, 25 a permanent talent aura (A is its spell id), 26 to 28 granted abilities,
// 29 a starting summon.
struct HeroEffect {
    uint32_t kind = 0;
    uint8_t sub_kind = 0;
    float a = 0;
    float b = 0;
    std::string_view ability;
    std::string source;
    std::string icon;
    uint32_t word_a = 0;
    const SummonDef* summon = nullptr;  // kind 29: a fighter at the hero's side from the start
    float c = 0;                        // kind 19: seconds of immunity after cheating death
};

// Stacks gathered by one kind-15 effect until a time.
struct EffectStack {
    uint32_t effect = 0;  // index into the hero effects
    uint32_t stacks = 0;
    float ends_at = 0;
};

// A permanent stat bonus: stat kind and amount.
struct StatBonus {
    uint32_t kind = 0;
    float value = 0;
};

// A level-up upgrade: upgrade kind and amount (kind 11 counts whole projectiles).
struct StatUpgrade {
    uint32_t kind = 0;
    float value = 0;
};

}  // namespace tessmar::rogue::game

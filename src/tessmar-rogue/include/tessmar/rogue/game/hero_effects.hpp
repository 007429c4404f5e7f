#pragma once
// Timed buffs, lasting effects and effect stacks that the hero carries.

#include <cstdint>
#include <string_view>

namespace tessmar::rogue::game {

// A timed buff on the hero. Kind 8 adds damage, kind 9 haste (both strengthened by buff power).
struct HeroBuff {
    uint32_t spell = 0;
    uint32_t kind = 0;
    float value = 0;
    float ends_at = 0;
};

// A lasting effect of a talent or jewel: its kind, sub-kind, two values and an ability name.
struct HeroEffect {
    uint32_t kind = 0;
    uint8_t sub_kind = 0;
    float a = 0;
    float b = 0;
    std::string_view ability;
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

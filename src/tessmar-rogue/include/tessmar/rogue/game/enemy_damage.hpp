#pragma once
// The one road by which the hero's damage reaches an enemy: bonuses, meters, the combat log,
// leech, and the enemy's death with its rewards.

#include <cstdint>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

struct Hit {
    Guid target = 0;
    uint32_t spell = 0;
    uint8_t school = 0;
    bool crit = false;
    bool silent = false;
    float amount = 0;
};

void damage_enemy(Run& run, const Hit& hit);

// The hero's leech fraction: the class's base leech, the kind-14 effect bonuses and live
// stacks of leech effects.
[[nodiscard]] float hero_leech(const Run& run);

// Puts something on the field at a point.
void drop_pickup(Run& run, uint32_t kind, uint32_t amount, Position at);

}  // namespace tessmar::rogue::game

#pragma once
// The one road by which enemies hurt the hero: immunity, reduction, the shield, thorns, and
// what stands between a lethal hit and defeat.

#include <cstdint>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// `attacker` 0 for none; `melee` for a swing, else a spell.
void hero_take_damage(Run& run, Guid attacker, bool melee, float amount);

}  // namespace tessmar::rogue::game

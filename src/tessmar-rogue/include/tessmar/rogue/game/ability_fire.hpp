#pragma once
// One firing of one learned ability: targets by the ability's kind, damage, effects and the
// cast packet for the client.

#include <span>
#include <vector>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// Fires once; true when the cast went off, false when there was nothing to act on.
bool fire_ability(Run& run, const AbilitySlot& slot);

// Live enemies within `radius` of `centre` in the ground plane, nearest first (ties keep list
// order), leaving out the excluded GUIDs.
[[nodiscard]] std::vector<Guid> enemies_in_radius(const Run& run, Position centre, std::span<const Guid> excluded,
                                                  float radius);

// Candidates of bolts, missiles, chains, strikes and executes in priority order: bosses,
// elites, the cluster of normal enemies by health, other normal enemies, inactive ones.
[[nodiscard]] std::vector<Guid> ability_targets(const Run& run, Position centre, float range);

// An area length after the multipliers, softened past 70 yards.
[[nodiscard]] float ability_reach(const Run& run, const AbilitySlot& slot, float length);

// The effect an ability carries at the slot's power and duration multipliers: (kind, a, b).
struct ScaledEffect {
    uint32_t kind = 0;
    float a = 0;
    float b = 0;
    friend bool operator==(const ScaledEffect&, const ScaledEffect&) = default;
};
[[nodiscard]] ScaledEffect ability_effect_scaled(const AbilitySlot& slot);

// The full cooldown the run restarts after a cast that went off.
[[nodiscard]] float ability_restart_cooldown(const Run& run, const AbilitySlot& slot);

}  // namespace tessmar::rogue::game

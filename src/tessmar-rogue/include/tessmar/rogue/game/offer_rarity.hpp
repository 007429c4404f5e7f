#pragma once
// The rarity of a level-up card: a weighted roll, escalated for an upgrade of a learned ability
// until the ability has something left to improve at that rarity.

#include <cstdint>
#include <vector>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// Weights of Common to Legendary: 60, 25c, 10c², 4c³, c⁴ with c = 1 + rarity bonus + min(level × 0.01, 0.3).
[[nodiscard]] std::array<float, content::rarity_count> offer_rarity_weights(const Run& run);

// The open upgrade dimensions of a learned ability at a rarity.
[[nodiscard]] std::vector<uint8_t> open_upgrade_dimensions(const Run& run, const AbilitySlot& slot, uint32_t rarity);

// Rolls one card's rarity; `upgrade_of` names the learned ability the card improves, if any.
[[nodiscard]] uint32_t roll_offer_rarity(Run& run, const AbilitySlot* upgrade_of);

}  // namespace tessmar::rogue::game

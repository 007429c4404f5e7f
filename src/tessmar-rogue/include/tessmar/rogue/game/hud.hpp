#pragma once
// The head-up display of a run as one JSON text for the game screens.

#include <cstdint>
#include <string>

namespace tessmar::rogue::game {

struct Run;

// Price of the next reroll: 0 while free ones are left, else 100 × 3^bought (2^32 − 1 on overflow).
[[nodiscard]] uint32_t reroll_cost(uint32_t free_rerolls, uint32_t bought);

// The snapshot; changes nothing.
[[nodiscard]] std::string hud_snapshot_json(const Run& run);

}  // namespace tessmar::rogue::game

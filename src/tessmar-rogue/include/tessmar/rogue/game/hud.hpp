#pragma once
// The head-up display and the results panel of a run as JSON texts for the game screens.

#include <cstdint>
#include <string>
#include <string_view>

namespace tessmar::rogue::game {

struct Run;

// Price of the next reroll: 0 while free ones are left, else 100 × 3^bought (2^32 − 1 on overflow).
[[nodiscard]] uint32_t reroll_cost(uint32_t free_rerolls, uint32_t bought);

// The results panel of an ended run; `reason` is "defeat" or "victory".
[[nodiscard]] std::string run_results_json(const Run& run, std::string_view reason);

// The snapshot; changes nothing.
[[nodiscard]] std::string hud_snapshot_json(const Run& run);

}  // namespace tessmar::rogue::game

#pragma once
// The order in which abilities pick their targets from a list of enemy GUIDs: bosses, then
// elites, then the most wounded (below 30 % health, least health first), then the rest, and
// last the polymorphed enemies and GUIDs no longer in the run. The sort is stable.

#include <span>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::orders {

void target_order_sort(const game::Run& run, std::span<game::Guid> targets, float clock);

}  // namespace tessmar::rogue::orders

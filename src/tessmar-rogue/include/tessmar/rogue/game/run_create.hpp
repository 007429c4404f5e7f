#pragma once
// Making a run from the player's start values, and the points it places things at.

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// A new run in phase ready with the hero at the zone centre. The ground outlives the run.
[[nodiscard]] Run zone_run_create(const StartValues& start, const Ground& ground);

// A point on open ground between `min_distance` and `max_distance` from the hero, kept inside
// the zone; after 12 failed attempts a thirteenth point is taken as drawn. Always answers.
[[nodiscard]] Position ring_point_near_hero(Run& run, float min_distance, float max_distance);

// Where the zone is centred and how far it reaches.
[[nodiscard]] Position zone_centre(const Run& run);

}  // namespace tessmar::rogue::game

#pragma once
// The run's operations over time: the start, one simulation step, and the phases a step runs.

#include <cstdint>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// Starts a ready run: banner, "start" event, the first enemies, caches and magnet windows.
void run_start(Run& run);

// Advances the run by `step` seconds (0 < step ≤ 0.1); the only place the run clock moves.
void simulation_tick(Run& run, float step);

// Places the i-th companion of the start values beside the hero and shows it to the client.
void spawn_companion(Run& run, const CompanionChoice& choice, size_t index);

// Summons a fighter 2.5 yards from the hero at `angle` from its facing.
void spawn_summon(Run& run, const SummonDef& def, float angle);

// [SECTION] phases of a step
void director_step(Run& run, float step);
void enemies_step(Run& run, float step);
void pickups_step(Run& run);

// A hash of the run's state that repeats exactly for the same seed and inputs.
[[nodiscard]] uint64_t run_state_hash(const Run& run);

}  // namespace tessmar::rogue::game

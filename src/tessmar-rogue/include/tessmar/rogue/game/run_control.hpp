#pragma once
// Phase changes the player asks for (pause, resume, leave, endless play), the halt of every
// moving unit when a run ends, and the objects a thrown-away run leaves on the client.

#include <vector>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// A unit walking a segment right now.
struct MovingUnit {
    Guid guid = 0;
    Position position;
    Position destination;
    float remaining = 0;
};

[[nodiscard]] std::vector<MovingUnit> moving_units(const Run& run);

void run_pause(Run& run);
void run_unpause(Run& run);
// Ends a playing, choosing or paused run as a defeat marked "left"; false in other phases.
bool run_leave(Run& run);
void run_go_endless(Run& run);

// Stops every walking enemy, summon and companion where it stands and tells the client.
void units_halt(Run& run);

[[nodiscard]] std::vector<Guid> run_object_guids(const Run& run);

}  // namespace tessmar::rogue::game

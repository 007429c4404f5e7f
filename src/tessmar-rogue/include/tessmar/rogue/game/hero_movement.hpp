#pragma once
// Taking the client's movement reports into the run: plausible positions are accepted, the
// hero is kept inside the battlefield and caught when it falls or walks on the spot, and the
// first step starts a waiting run.

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

// One movement report with finite coordinates.
void run_move_hero(Run& run, Position reported, float facing);

}  // namespace tessmar::rogue::game

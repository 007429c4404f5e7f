#pragma once
// What an ended run leaves behind: its experience parts, the hero's best level and time.

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

// The outcome the experience parts are computed from.
RunOutcome run_outcome(const game::Run& run, float multiplier);

// Records the run's results; a repeated call awards only what was not awarded yet. Nothing
// happens without a run or before it started.
void finish_run(RogueServer& server);

}  // namespace tessmar::rogue::server

#pragma once
// One server tick: connections first, then the player's actions, then the publication to
// the game screens.

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

// The time between two publications to the game screens, in seconds.
inline constexpr double PUBLISH_INTERVAL = 0.2;
// The longest step the run advances in one tick, in seconds.
inline constexpr double MAX_STEP = 0.1;

// `t`: seconds since the thread started, from a monotonic clock.
void server_tick(RogueServer& server, double t);

// The tick as the thread runs it: a failure inside it is logged, the run it may have left
// half-changed is ended, and the server goes on.
void server_tick_guarded(RogueServer& server, double t);

}  // namespace tessmar::rogue::server

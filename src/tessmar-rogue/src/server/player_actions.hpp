#pragma once
// The game screens' actions, applied by the tick in the order they were queued.

#include "server/rogue_server.hpp"
#include "tessmar/rogue/player_action.hpp"

namespace tessmar::rogue::server {

void apply_player_action(RogueServer& server, const PlayerAction& action);

}  // namespace tessmar::rogue::server

#pragma once
// The game screens' actions, applied by the tick in the order they were queued.

#include "server/rogue_server.hpp"
#include "tessmar/rogue/player_action.hpp"

namespace tessmar::rogue::server {

void apply_player_action(RogueServer& server, const PlayerAction& action);

// The action of an option of the run's gossip menus: 9 rerolls, 10 skips, 20 restarts, 21
// keeps fighting, 22 returns to the character screen, any other number picks that card.
[[nodiscard]] PlayerAction gossip_option_action(uint32_t option);

}  // namespace tessmar::rogue::server

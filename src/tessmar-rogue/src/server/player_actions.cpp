#include "server/player_actions.hpp"

namespace tessmar::rogue::server {

void apply_player_action(RogueServer&, const PlayerAction&) {
    // Every action changes the run or the save; neither is kept by the server yet, so each
    // is taken and has no effect.
}

}  // namespace tessmar::rogue::server

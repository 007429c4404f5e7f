#pragma once
// Entering the world with a hero of the list, leaving it, and the hero's movement reports.

#include <cstdint>
#include <span>

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

// The login request. A zone whose grid is not built yet has the grid built outside the
// server lock first: the connection waits and the login resumes at a later tick.
void handle_player_login(RogueServer& server, size_t index, std::span<const uint8_t> body);

// Logins whose grid has been built since they arrived.
void resume_waiting_logins(RogueServer& server);

// The first in-world connection leaves: the run is closed and dropped, the player cleared.
void logout_player(RogueServer& server);

// A movement report: flags, then x, y, z and facing at 8, 12, 16 and 20.
void handle_hero_move(RogueServer& server, std::span<const uint8_t> body);

}  // namespace tessmar::rogue::server

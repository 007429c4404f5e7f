#pragma once
// Entering the world from character select: the login request, the split of the session
// between the writer thread and the read loop, and the way back after a logout.

#include <optional>

#include "net/io/character_select.hpp"

namespace korvath::app::net::io {

// Enters the world with `guid` and reads it until the server sends the player back to
// character select (none: the session parks again) or the session ends.
Result<std::optional<CharacterSelectEnd>> enter_world(CharacterSelectSession& s, protocol::Guid guid);

}  // namespace korvath::app::net::io

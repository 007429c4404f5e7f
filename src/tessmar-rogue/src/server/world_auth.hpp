#pragma once
// The world session's authentication: the client's proof over the realm logon's session key
// switches the connection's header ciphers on.

#include <cstdint>
#include <span>

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

inline constexpr uint8_t AUTH_OK = 12;
inline constexpr uint8_t AUTH_FAILED = 13;

// Answers the authentication request on connection `index`.
void world_authenticate(RogueServer& server, size_t index, std::span<const uint8_t> body);

}  // namespace tessmar::rogue::server

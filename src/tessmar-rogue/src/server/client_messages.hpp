#pragma once
// The client's world packets, one arm per opcode the server understands; every other opcode
// is dropped without an answer.

#include <cstdint>
#include <span>

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

void handle_client_message(RogueServer& server, size_t index, uint32_t opcode,
                           std::span<const uint8_t> body);

}  // namespace tessmar::rogue::server

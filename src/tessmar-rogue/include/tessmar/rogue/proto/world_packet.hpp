#pragma once
// One outgoing world packet of the built-in server: an opcode and its body, framed and
// enciphered only when the server writes it to a connection.

#include <cstdint>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace tessmar::rogue::proto {

using korvath::protocol::Guid;
using Position = korvath::protocol::Vector3;

struct WorldPacket {
    uint16_t opcode = 0;
    std::vector<uint8_t> body;
    friend bool operator==(const WorldPacket&, const WorldPacket&) = default;
};

}  // namespace tessmar::rogue::proto

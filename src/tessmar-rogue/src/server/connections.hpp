#pragma once
// The server's client connections: a dial waiting for the next tick, and a world connection
// with its framing state and header ciphers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/transport.hpp"
#include "korvath/srp/header_cipher.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::server {

struct PendingConnection {
    uint16_t port = 0;
    korvath::protocol::Connection end;  // the server's end of the new link
};

using proto::WorldPacket;

struct ServerConnection {
    // A received header whose body has not fully arrived.
    bool header_pending = false;
    uint64_t expected_body = 0;
    uint32_t opcode = 0;
    // Received bytes; those before `receive_at` are consumed.
    std::vector<uint8_t> receive;
    size_t receive_at = 0;
    bool cipher_active = false;
    korvath::srp::HeaderCipher send_cipher;
    korvath::srp::HeaderCipher receive_cipher;
    std::optional<korvath::protocol::Connection> end;
    std::string zone_key;
    bool in_world = false;
    // The hero whose login waits for its zone's grid.
    std::optional<uint64_t> login_waiting;
};

}  // namespace tessmar::rogue::server

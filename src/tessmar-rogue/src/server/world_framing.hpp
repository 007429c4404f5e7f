#pragma once
// World framing on the server's side: 6-byte client headers in, 4-byte server headers out,
// both through the connection's header ciphers once they are active.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "server/connections.hpp"

namespace tessmar::rogue::server {

struct ClientPacket {
    uint32_t opcode = 0;
    std::vector<uint8_t> body;
};

// The next complete packet of the receive buffer; none while it is incomplete (a header
// already read and deciphered stays pending).
std::optional<ClientPacket> world_read_packet(ServerConnection& connection);

// Drops the consumed front of the receive buffer.
void world_compact_receive(ServerConnection& connection);

// Appends the framed packet to `out`, advancing the send cipher. A body over 65533 bytes
// cannot be framed: it is refused (logged, nothing appended) and false is returned.
bool world_write_packet(ServerConnection& connection, const WorldPacket& packet,
                        std::vector<uint8_t>& out);

// Frames `packet` for connection `index` and writes it in one pipe write.
void connection_send(std::vector<ServerConnection>& connections, size_t index,
                     const WorldPacket& packet);

// Writes bytes to a connection's client; a closed client takes nothing.
void connection_write(ServerConnection& connection, std::span<const uint8_t> bytes);

}  // namespace tessmar::rogue::server

#include "server/world_framing.hpp"

#include <algorithm>

#include "korvath/core/log.hpp"
#include "korvath/protocol/world/packet.hpp"

namespace tessmar::rogue::server {
namespace {

constexpr size_t CLIENT_HEADER = 6;

}  // namespace

std::optional<ClientPacket> world_read_packet(ServerConnection& c) {
    const size_t buffered = c.receive.size() - c.receive_at;
    if (!c.header_pending) {
        if (buffered < CLIENT_HEADER) return std::nullopt;
        uint8_t* header = c.receive.data() + c.receive_at;
        if (c.cipher_active)
            korvath::srp::header_decrypt(c.receive_cipher, std::span<uint8_t>(header, CLIENT_HEADER));
        const uint32_t size = static_cast<uint32_t>(header[0]) << 8 | header[1];
        c.opcode = static_cast<uint32_t>(header[2]) | static_cast<uint32_t>(header[3]) << 8 |
                   static_cast<uint32_t>(header[4]) << 16 | static_cast<uint32_t>(header[5]) << 24;
        c.expected_body = size < 4 ? 0 : size - 4;
        c.header_pending = true;
        c.receive_at += CLIENT_HEADER;
    }
    if (c.receive.size() - c.receive_at < c.expected_body) return std::nullopt;
    const auto first = c.receive.begin() + static_cast<ptrdiff_t>(c.receive_at);
    ClientPacket packet{c.opcode,
                        std::vector<uint8_t>(first, first + static_cast<ptrdiff_t>(c.expected_body))};
    c.receive_at += c.expected_body;
    c.header_pending = false;
    return packet;
}

void world_compact_receive(ServerConnection& c) {
    if (c.receive_at == 0) return;
    c.receive.erase(c.receive.begin(), c.receive.begin() + static_cast<ptrdiff_t>(c.receive_at));
    c.receive_at = 0;
}

bool world_write_packet(ServerConnection& c, const WorldPacket& packet, std::vector<uint8_t>& out) {
    if (packet.body.size() > korvath::protocol::MAX_SERVER_BODY) {
        korvath::log::logger("tessmar_rogue::server")
            .error("world packet {:#x} of {} bytes exceeds 65533; not sent", packet.opcode,
                   packet.body.size());
        return false;
    }
    auto framed = korvath::protocol::frame_server_packet(c.cipher_active ? &c.send_cipher : nullptr,
                                                         packet.opcode, packet.body);
    out.insert(out.end(), framed.begin(), framed.end());
    return true;
}

void connection_write(ServerConnection& c, std::span<const uint8_t> bytes) {
    if (bytes.empty() || !c.end) return;
    korvath::protocol::pipe_push(*c.end->link().tx, bytes);
}

void connection_send(std::vector<ServerConnection>& connections, size_t index,
                     const WorldPacket& packet) {
    auto& c = connections[index];
    std::vector<uint8_t> out;
    if (world_write_packet(c, packet, out)) connection_write(c, out);
}

}  // namespace tessmar::rogue::server

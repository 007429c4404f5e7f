#include "korvath/protocol/writers/body.hpp"

#include "korvath/protocol/world/session.hpp"

namespace korvath::protocol {

void write_packed_guid(std::vector<uint8_t>& body, Guid guid) {
    uint8_t mask = 0;
    uint8_t bytes[8];
    size_t n = 0;
    for (int i = 0; i < 8; ++i) {
        auto b = static_cast<uint8_t>(guid >> (8 * i));
        if (b) {
            mask |= static_cast<uint8_t>(1u << i);
            bytes[n++] = b;
        }
    }
    body.push_back(mask);
    body.insert(body.end(), bytes, bytes + n);
}

Result<void> send_body(WorldWriter& writer, uint16_t opcode, std::span<const uint8_t> body) {
    return world_send_packet(writer.connection, &writer.write_cipher, opcode, body);
}

Result<void> BodyWriter::send(WorldWriter& writer, uint16_t opcode) { return send_body(writer, opcode, buf_); }

}  // namespace korvath::protocol

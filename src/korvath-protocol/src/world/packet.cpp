#include "korvath/protocol/world/packet.hpp"

#include "korvath/protocol/opcodes.hpp"

#include <algorithm>
#include <cstring>

namespace korvath::protocol {
namespace {

constexpr ErrorKind kWorldError{WORLD_ERROR, 0};

// Channel name, then the password: the password bytes are replaced before tracing.
std::vector<uint8_t> mask_channel_password(std::span<const uint8_t> body) {
    std::vector<uint8_t> out(body.begin(), body.end());
    auto zero = std::find(out.begin(), out.end(), uint8_t{0});
    if (zero == out.end()) return out;
    auto pw_begin = zero + 1;
    auto pw_end = std::find(pw_begin, out.end(), uint8_t{0});
    if (pw_begin == pw_end) return out;
    std::vector<uint8_t> masked(out.begin(), pw_begin);
    const char mask[] = "****";
    masked.insert(masked.end(), mask, mask + 4);
    masked.insert(masked.end(), pw_end, out.end());
    return masked;
}

}  // namespace

std::array<uint8_t, 6> client_header(uint16_t opcode, size_t body_len) {
    auto size = static_cast<uint16_t>(body_len + 4);
    return {static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size), static_cast<uint8_t>(opcode),
            static_cast<uint8_t>(opcode >> 8), 0, 0};
}

Result<void> world_send_packet(Connection& connection, HeaderCipher* cipher, uint16_t opcode,
                               std::span<const uint8_t> body) {
    if (const auto& dead = connection.send_failure())
        return fail(kWorldError, "sending opcode {:#x}: {}", opcode, *dead);
    if (body.size() > MAX_CLIENT_BODY)
        return fail(kWorldError, "sending opcode {:#x}: body of {} bytes exceeds 65531", opcode,
                    body.size());
    auto header = client_header(opcode, body.size());
    if (cipher) srp::header_encrypt(*cipher, header);
    std::vector<uint8_t> packet(body.size() + 6);
    std::memcpy(packet.data(), header.data(), 6);
    if (!body.empty()) std::memcpy(packet.data() + 6, body.data(), body.size());
    if (auto w = connection_write_all(connection, packet); !w) {
        connection.mark_send_failed(w.error().message());
        return fail(kWorldError, "sending opcode {:#x}: {}", opcode, w.error().message());
    }
    if (const auto& observer = connection.outgoing_observer()) {
        if (opcode == CMSG_JOIN_CHANNEL || opcode == CMSG_CHANNEL_PASSWORD) {
            auto masked = mask_channel_password(body);
            observer(opcode, masked);
        } else {
            observer(opcode, body);
        }
    }
    return {};
}

Result<RawPacket> read_world_packet(Connection& connection, HeaderCipher* cipher) {
    std::array<uint8_t, 4> header{};
    if (auto r = connection_read_exact(connection, header); !r)
        return fail(kWorldError, "reading world header: {}", r.error().message());
    if (cipher) srp::header_decrypt(*cipher, header);
    uint16_t size = static_cast<uint16_t>(header[0] << 8 | header[1]);
    RawPacket p;
    p.opcode = static_cast<uint16_t>(header[2] | header[3] << 8);
    p.body.resize(size < 2 ? 0 : size - 2);
    if (auto r = connection_read_exact(connection, p.body); !r)
        return fail(kWorldError, "reading world body (opcode {:#x}, {} bytes): {}", p.opcode,
                    p.body.size(), r.error().message());
    return p;
}

std::vector<uint8_t> frame_server_packet(HeaderCipher* cipher, uint16_t opcode,
                                         std::span<const uint8_t> body) {
    auto size = static_cast<uint16_t>(body.size() + 2);
    std::array<uint8_t, 4> header{static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size),
                                  static_cast<uint8_t>(opcode), static_cast<uint8_t>(opcode >> 8)};
    if (cipher) srp::header_encrypt(*cipher, header);
    std::vector<uint8_t> out(body.size() + 4);
    std::memcpy(out.data(), header.data(), 4);
    if (!body.empty()) std::memcpy(out.data() + 4, body.data(), body.size());
    return out;
}

Result<RawPacket> read_client_packet(Connection& connection, HeaderCipher* cipher) {
    std::array<uint8_t, 6> header{};
    if (auto r = connection_read_exact(connection, header); !r)
        return fail(kWorldError, "reading client header: {}", r.error().message());
    if (cipher) srp::header_decrypt(*cipher, header);
    uint16_t size = static_cast<uint16_t>(header[0] << 8 | header[1]);
    RawPacket p;
    p.opcode = static_cast<uint16_t>(header[2] | header[3] << 8);
    p.body.resize(size < 4 ? 0 : size - 4);
    if (auto r = connection_read_exact(connection, p.body); !r)
        return fail(kWorldError, "reading client body (opcode {:#x}, {} bytes): {}", p.opcode,
                    p.body.size(), r.error().message());
    return p;
}

}  // namespace korvath::protocol

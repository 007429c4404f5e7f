#pragma once
// World packet framing: the 6-byte client header, the 4-byte server header, the header
// cipher applied to both, and the one send path of every client packet.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/srp/header_cipher.hpp"

namespace korvath::protocol {

using srp::HeaderCipher;

inline constexpr std::string_view WORLD_ERROR = "WorldError";
inline constexpr size_t MAX_CLIENT_BODY = 65531;
inline constexpr size_t MAX_SERVER_BODY = 65533;

// The client header of a body, before enciphering.
std::array<uint8_t, 6> client_header(uint16_t opcode, size_t body_len);

// Header and body in one write. Errors: "sending opcode {:#x}: {}"; a body over 65,531
// bytes is refused before anything is enciphered ("body of {} bytes exceeds 65531"). After
// a failed write the connection refuses every later send with the first failure's text.
// After a successful write the connection's outgoing observer, when it has one, sees the
// opcode and body; the passwords of the channel join and channel password messages are
// masked before it does.
Result<void> world_send_packet(Connection& connection, HeaderCipher* cipher, uint16_t opcode,
                               std::span<const uint8_t> body);

struct RawPacket {
    uint16_t opcode = 0;
    std::vector<uint8_t> body;
};

// Reads one server packet: "reading world header: {}", "reading world body (opcode {:#x},
// {} bytes): {}".
Result<RawPacket> read_world_packet(Connection& connection, HeaderCipher* cipher);

// The other side of the wire, for the built-in server and for tests: frames a server packet
// (4-byte header, enciphered when a cipher is given) and reads a client packet.
std::vector<uint8_t> frame_server_packet(HeaderCipher* cipher, uint16_t opcode,
                                         std::span<const uint8_t> body);
Result<RawPacket> read_client_packet(Connection& connection, HeaderCipher* cipher);

}  // namespace korvath::protocol

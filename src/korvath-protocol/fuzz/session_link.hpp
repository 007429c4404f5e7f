#pragma once
// What the framing fuzz targets and their seeds share: the session key, so that seeded
// packets decipher as they were written, and a connection whose reads return the input and
// then the close.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "korvath/protocol/world/packet.hpp"

namespace korvath::protocol::fuzz {

inline std::array<uint8_t, 40> session_key() {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i * 13 + 7);
    return key;
}

inline HeaderCipher session_cipher() { return HeaderCipher::from_key(session_key()); }

inline Connection reading(std::span<const uint8_t> input) {
    auto [incoming, outgoing] = local_pipe_new();
    pipe_push(*incoming, input);
    pipe_close(*incoming);
    return Connection::local({incoming, outgoing});
}

struct Framed {
    uint16_t opcode;
    std::vector<uint8_t> body;
};

// The packets framed in order through one session cipher, as a server sends them.
inline std::vector<uint8_t> server_stream(const std::vector<Framed>& packets) {
    HeaderCipher cipher = session_cipher();
    std::vector<uint8_t> out;
    for (const auto& p : packets) {
        auto framed = frame_server_packet(&cipher, p.opcode, p.body);
        out.insert(out.end(), framed.begin(), framed.end());
    }
    return out;
}

}  // namespace korvath::protocol::fuzz

#pragma once
// A world writer on an in-process link, and the server's view of what it sent.

#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "korvath/protocol/world/session.hpp"

namespace korvath::app::net::io::testing {

struct SentPacket {
    uint16_t opcode = 0;
    std::vector<uint8_t> body;
};

class WorldCapture {
public:
    // The writer to hand to the code under test; call once.
    protocol::WorldWriter take_writer() {
        auto [a, b] = protocol::local_pipe_new();
        to_server_ = b;
        from_server_ = a;
        return protocol::WorldWriter{protocol::Connection::local({a, b}), 7, protocol::HeaderCipher::from_key(key()),
                                     protocol::MovementClock([] { return 0x01020304u; })};
    }

    // Every packet that has reached the server's side so far, deciphered and split.
    std::vector<SentPacket> take_all() {
        auto bytes = protocol::pipe_take_all(*to_server_);
        std::vector<SentPacket> packets;
        size_t at = 0;
        while (at + 6 <= bytes.size()) {
            srp::header_decrypt(cipher_, std::span(bytes).subspan(at, 6));
            size_t size = size_t(bytes[at] << 8 | bytes[at + 1]);
            SentPacket p;
            p.opcode = static_cast<uint16_t>(bytes[at + 2] | bytes[at + 3] << 8);
            if (size < 4 || at + 2 + size > bytes.size()) {
                ADD_FAILURE() << "a packet header runs past the bytes sent";
                break;
            }
            p.body.assign(bytes.begin() + at + 6, bytes.begin() + at + 2 + size);
            packets.push_back(std::move(p));
            at += 2 + size;
        }
        EXPECT_EQ(at, bytes.size()) << "trailing bytes after the last packet";
        return packets;
    }

    // Whether the client's side of the link has been closed (its writer dropped).
    bool client_closed() const { return to_server_ && protocol::pipe_is_closed(*to_server_); }

    // Closes the server's side, so every later write fails.
    void close_server() {
        if (to_server_) protocol::pipe_close(*to_server_);
        if (from_server_) protocol::pipe_close(*from_server_);
    }

private:
    static std::array<uint8_t, 40> key() {
        std::array<uint8_t, 40> k{};
        for (size_t i = 0; i < 40; ++i) k[i] = static_cast<uint8_t>(i * 7 + 3);
        return k;
    }
    protocol::PipeRef to_server_, from_server_;
    protocol::HeaderCipher cipher_ = protocol::HeaderCipher::from_key(key());
};

}  // namespace korvath::app::net::io::testing

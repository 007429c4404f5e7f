#pragma once
// A world server of our own on the in-process link: the handshake with the session key, then
// answers to the character screen's requests and a scripted stay in the world.

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "korvath/protocol/messages/session.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/packet.hpp"
#include "korvath/protocol/world/session.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::app::net::io::testing {

using korvath::testing::ByteWriter;
using ServerPacket = std::pair<uint16_t, std::vector<uint8_t>>;

struct WorldCharacter {
    protocol::Guid guid = 0;
    std::string name;
    uint8_t race = 1;
    uint32_t flags = 0;
};

struct WorldScript {
    uint8_t auth_result = protocol::AUTH_OK;
    bool addon_info = true;          // SMSG_ADDON_INFO right after the acceptance
    bool close_after_auth = false;   // ends the connection at character select
    std::vector<WorldCharacter> characters = {{0x10, "Aldric", 1, 0x4000}};
    uint8_t create_result = 0x2E;
    uint8_t rename_result = 0;
    std::vector<ServerPacket> before_replies;  // sent before each answer to a request
    std::vector<ServerPacket> in_world;        // sent after CMSG_PLAYER_LOGIN
    bool close_in_world = false;               // then ends the connection
};

inline std::array<uint8_t, 40> world_test_key() {
    std::array<uint8_t, 40> k{};
    for (size_t i = 0; i < 40; ++i) k[i] = static_cast<uint8_t>(0x31 + i * 7);
    return k;
}

inline std::vector<uint8_t> char_enum_body(const std::vector<WorldCharacter>& characters) {
    ByteWriter w;
    w.u8(static_cast<uint8_t>(characters.size()));
    for (const auto& c : characters) {
        w.u64(c.guid).bytes(std::span(reinterpret_cast<const uint8_t*>(c.name.data()), c.name.size())).u8(0).u8(c.race);
        for (int i = 0; i < 7; ++i) w.u8(1);  // class, looks
        w.u8(12);                            // level
        w.u32(12).u32(0).f32(1).f32(2).f32(3).u32(0).u32(c.flags).u8(0);
        w.u32(0).u32(0).u32(0);  // pet
        for (int i = 0; i < 19; ++i) w.u32(0).u8(0);
        w.u32(0).u8(0);  // first bag
    }
    return w.take();
}

class TestWorldServer {
public:
    static constexpr std::string_view HOST = "world.test";

    explicit TestWorldServer(WorldScript script) : script_(std::move(script)) {
        auto registration = protocol::register_local_host(HOST, [this](uint16_t) {
            auto [a, b] = protocol::local_pipe_new();
            std::lock_guard lock(mutex_);
            threads_.emplace_back([this, c = protocol::Connection::local({b, a})]() mutable { serve(c); });
            return protocol::LocalLink{a, b};
        });
        if (registration) registration_.emplace(std::move(*registration));
    }
    ~TestWorldServer() {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        for (auto& t : threads) t.join();
    }
    bool registered() const { return registration_.has_value(); }

    // The client's packets after the handshake, deciphered, in order.
    std::vector<protocol::RawPacket> received() {
        std::lock_guard lock(mutex_);
        return received_;
    }
    int connections() {
        std::lock_guard lock(mutex_);
        return connections_;
    }
    bool proof_ok() {
        std::lock_guard lock(mutex_);
        return proof_ok_;
    }

private:
    void serve(protocol::Connection& conn) {
        const auto key = world_test_key();
        auto enc = protocol::HeaderCipher::from_key(key);
        auto dec = protocol::HeaderCipher::from_key(key);
        auto send = [&](uint16_t op, std::span<const uint8_t> body, bool enciphered = true) {
            (void)protocol::connection_write_all(conn, protocol::frame_server_packet(enciphered ? &enc : nullptr, op, body));
        };
        constexpr uint32_t server_seed = 0x5EED;
        send(protocol::SMSG_AUTH_CHALLENGE, ByteWriter().u32(server_seed).take(), false);
        auto auth = protocol::read_client_packet(conn, nullptr);
        if (!auth || auth->opcode != protocol::CMSG_AUTH_SESSION) return;
        note_proof(auth->body, key, server_seed);
        send(protocol::SMSG_AUTH_RESPONSE, ByteWriter().u8(script_.auth_result).u32(7).u8(1).u32(9).take());
        if (script_.auth_result != protocol::AUTH_OK || script_.close_after_auth) return;
        if (script_.addon_info) send(protocol::SMSG_ADDON_INFO, ByteWriter().u8(2).u8(0).u8(0).u8(1).u8(0).u8(0).take());
        for (;;) {
            auto p = protocol::read_client_packet(conn, &dec);
            if (!p) return;
            {
                std::lock_guard lock(mutex_);
                received_.push_back(*p);
            }
            auto reply = [&](uint16_t op, std::vector<uint8_t> body) {
                for (const auto& [o, b] : script_.before_replies) send(o, b);
                send(op, body);
            };
            switch (p->opcode) {
            case protocol::CMSG_CHAR_ENUM: reply(protocol::SMSG_CHAR_ENUM, char_enum_body(script_.characters)); break;
            case protocol::CMSG_CHAR_CREATE: reply(protocol::SMSG_CHAR_CREATE, {script_.create_result}); break;
            case protocol::CMSG_CHAR_RENAME: {
                ByteWriter w;
                w.u8(script_.rename_result);
                if (script_.rename_result == 0) w.bytes(std::span(p->body).first(8)).bytes(std::span(p->body).subspan(8));
                reply(protocol::SMSG_CHAR_RENAME, w.take());
                break;
            }
            case protocol::CMSG_PLAYER_LOGIN:
                for (const auto& [o, b] : script_.in_world) send(o, b);
                if (script_.close_in_world) return;
                break;
            default: break;
            }
        }
    }

    void note_proof(const std::vector<uint8_t>& b, const std::array<uint8_t, 40>& key, uint32_t server_seed) {
        auto name_end = std::find(b.begin() + 8, b.end(), uint8_t{0});
        size_t at = static_cast<size_t>(name_end - b.begin()) + 1;
        if (b.size() < at + 24) return;
        uint32_t client_seed;
        std::memcpy(&client_seed, b.data() + at, 4);
        srp::Digest digest;
        std::memcpy(digest.data(), b.data() + at + 4, 20);
        auto expect = protocol::world_auth_proof(client_seed, std::string(b.begin() + 8, name_end), key, server_seed);
        std::lock_guard lock(mutex_);
        ++connections_;
        proof_ok_ = digest == expect.digest;
    }

    WorldScript script_;
    std::mutex mutex_;
    std::vector<std::thread> threads_;
    std::vector<protocol::RawPacket> received_;
    int connections_ = 0;
    bool proof_ok_ = false;
    std::optional<protocol::LocalHostRegistration> registration_;
};

}  // namespace korvath::app::net::io::testing

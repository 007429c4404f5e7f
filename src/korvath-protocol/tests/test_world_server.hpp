#pragma once
// A small world server of our own for the handshake tests: it sends the challenge, checks
// the session proof, inflates the add-on block and answers with enciphered headers.

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "korvath/protocol/world/packet.hpp"
#include "korvath/protocol/world/session.hpp"
#include "korvath/srp/sha1.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::protocol::testing {

using korvath::testing::ByteWriter;

struct ServerScript {
    std::string account = "PLAYER";
    std::array<uint8_t, 40> key{};
    uint32_t server_seed = 0xDEADBEEF;
    std::vector<uint8_t> results = {AUTH_OK};  // the AuthResponse results sent, in order
    bool send_wrong_first = false;
    // Sent enciphered after the client's proof, before the answers.
    std::vector<std::pair<uint16_t, std::vector<uint8_t>>> before_answers;
};

struct ServerLog {
    bool proof_ok = false;
    std::vector<uint8_t> addon_list;  // inflated
    uint32_t addon_size_word = 0;
    std::vector<RawPacket> received;  // enciphered client packets after the handshake
    std::string failure;
};

inline std::array<uint8_t, 40> test_session_key() {
    std::array<uint8_t, 40> k{};
    for (size_t i = 0; i < 40; ++i) k[i] = static_cast<uint8_t>(0xA0 + i * 3);
    return k;
}

inline std::vector<uint8_t> inflate_all(std::span<const uint8_t> in, size_t expect) {
    std::vector<uint8_t> out(expect + 16);
    uLongf len = static_cast<uLongf>(out.size());
    if (uncompress(out.data(), &len, in.data(), static_cast<uLong>(in.size())) != Z_OK) return {};
    out.resize(len);
    return out;
}

// Runs the server side on `conn` until the client closes; returns what it saw.
// `after_auth` packets (opcode, body) are sent enciphered once the session is accepted.
inline ServerLog run_world_server(Connection conn, const ServerScript& script,
                                  std::vector<std::pair<uint16_t, std::vector<uint8_t>>> after_auth = {}) {
    ServerLog log;
    HeaderCipher enc = HeaderCipher::from_key(script.key);
    HeaderCipher dec = HeaderCipher::from_key(script.key);
    auto send = [&](HeaderCipher* c, uint16_t op, std::span<const uint8_t> body) {
        auto bytes = frame_server_packet(c, op, body);
        return connection_write_all(conn, bytes).has_value();
    };
    if (script.send_wrong_first) {
        std::vector<uint8_t> b{AUTH_OK};
        send(nullptr, SMSG_AUTH_RESPONSE, b);
        return log;
    }
    auto challenge = ByteWriter().u32(script.server_seed).take();
    send(nullptr, SMSG_AUTH_CHALLENGE, challenge);
    auto auth = read_client_packet(conn, nullptr);
    if (!auth || auth->opcode != CMSG_AUTH_SESSION) {
        log.failure = "no auth session";
        return log;
    }
    const auto& b = auth->body;
    auto name_end = std::find(b.begin() + 8, b.end(), uint8_t{0});
    std::string account(b.begin() + 8, name_end);
    size_t at = static_cast<size_t>(name_end - b.begin()) + 1;
    uint32_t client_seed;
    std::memcpy(&client_seed, b.data() + at, 4);
    srp::Digest digest;
    std::memcpy(digest.data(), b.data() + at + 4, 20);
    auto expect = world_auth_proof(client_seed, script.account, script.key, script.server_seed);
    log.proof_ok = account == script.account && digest == expect.digest;
    at += 24;
    if (b.size() >= at + 4) {
        std::memcpy(&log.addon_size_word, b.data() + at, 4);
        log.addon_list = inflate_all(std::span(b).subspan(at + 4), log.addon_size_word);
    }
    // A queued answer carries its position: the number of queued answers still to come.
    for (const auto& [op, body] : script.before_answers) send(&enc, op, body);
    auto waiting = static_cast<uint32_t>(std::count(script.results.begin(), script.results.end(), AUTH_WAIT_QUEUE));
    for (uint8_t result : script.results) {
        ByteWriter resp;
        resp.u8(result).u32(7).u8(1).u32(9);
        if (result == AUTH_WAIT_QUEUE) resp.u32(waiting--);
        send(&enc, SMSG_AUTH_RESPONSE, resp.take());
    }
    for (auto& [op, body] : after_auth) send(&enc, op, body);
    for (;;) {
        auto p = read_client_packet(conn, &dec);
        if (!p) break;
        log.received.push_back(std::move(*p));
    }
    return log;
}

}  // namespace korvath::protocol::testing

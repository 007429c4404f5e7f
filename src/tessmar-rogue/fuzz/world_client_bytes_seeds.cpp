// Seeds for the world connection: an authentication with the fuzzer's session key followed
// by a ciphered heartbeat, two plain packets in one piece, and a hero created, entered and
// moved in small pieces.

#include <cstring>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/packet.hpp"
#include "korvath/protocol/world/session.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "tessmar/rogue/server_host.hpp"

using namespace korvath::testing;
namespace protocol = korvath::protocol;

namespace {

void append_packet(std::vector<uint8_t>& out, korvath::srp::HeaderCipher* cipher, uint16_t opcode,
                   const std::vector<uint8_t>& body) {
    auto header = protocol::client_header(opcode, body.size());
    if (cipher) korvath::srp::header_encrypt(*cipher, header);
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), body.begin(), body.end());
}

}  // namespace

int main(int argc, char** argv) {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i);
    auto proof = protocol::world_auth_proof(7, "HERO", key, tessmar::rogue::AUTH_SEED);
    std::vector<uint8_t> auth{0};
    append_packet(auth, nullptr, protocol::CMSG_AUTH_SESSION,
                  protocol::auth_session_body(5875, "HERO", 7, proof.digest, {}));
    append_packet(auth, &proof.write_cipher, protocol::MSG_MOVE_HEARTBEAT, std::vector<uint8_t>(28));

    std::vector<uint8_t> plain{16};
    append_packet(plain, nullptr, protocol::CMSG_PING, {1, 0, 0, 0, 0, 0, 0, 0});
    append_packet(plain, nullptr, protocol::CMSG_CHAR_ENUM, {});

    std::vector<uint8_t> enter{5};
    append_packet(enter, nullptr, protocol::CMSG_CHAR_CREATE,
                  protocol::char_create_body({.name = "Ab", .race = 1, .class_id = 1}));
    append_packet(enter, nullptr, protocol::CMSG_PLAYER_LOGIN, {1, 0, 0, 0, 0, 0, 0, 0});
    std::vector<uint8_t> move(24);
    const float x = -9395, y = -633, z = 68;
    std::memcpy(move.data() + 8, &x, 4);
    std::memcpy(move.data() + 12, &y, 4);
    std::memcpy(move.data() + 16, &z, 4);
    append_packet(enter, nullptr, protocol::MSG_MOVE_HEARTBEAT, move);
    append_packet(enter, nullptr, protocol::CMSG_NAME_QUERY, {1});
    append_packet(enter, nullptr, protocol::CMSG_LOGOUT_REQUEST, {});

    return write_seed_corpus(argc, argv, {{"auth", auth}, {"plain", plain}, {"enter", enter}});
}

#include <gtest/gtest.h>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/session.hpp"
#include "server/client_messages.hpp"
#include "server/rogue_server.hpp"
#include "server/server_tick.hpp"
#include "server_test_hooks.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

korvath::srp::SessionKey key_of(uint8_t fill) {
    korvath::srp::SessionKey k{};
    for (size_t i = 0; i < k.size(); ++i) k[i] = static_cast<uint8_t>(fill + i);
    return k;
}

TEST(WorldAuth, TheRightProofSwitchesTheCipherOn) {
    struct Case {
        std::optional<korvath::srp::SessionKey> server_key;
        korvath::srp::SessionKey client_key;
        size_t cut;  // bytes taken off the body's end
        uint8_t result;
    };
    const auto right = key_of(3);
    const Case cases[] = {{right, right, 0, 12},       {right, key_of(9), 0, 13},
                          {std::nullopt, right, 0, 13}, {right, right, 1 + 20, 13},
                          {right, right, 200, 13}};
    for (const auto& c : cases) {
        RogueServer server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
        auto client = protocol::Connection::local(server_connect(server, 8085));
        server_tick(server, 0);
        protocol::pipe_take_all(*client.link().rx);
        server.session_key = c.server_key;
        auto proof = protocol::world_auth_proof(77, "HERO", c.client_key, AUTH_SEED);
        auto body = protocol::auth_session_body(5875, "HERO", 77, proof.digest, {});
        body.resize(std::min(body.size(), body.size() - std::min(body.size(), c.cut)));
        handle_client_message(server, 0, protocol::CMSG_AUTH_SESSION, body);

        auto answer = protocol::pipe_take_all(*client.link().rx);
        ASSERT_GE(answer.size(), 5u);
        const bool on = c.result == 12;
        EXPECT_EQ(server.world_connections[0].cipher_active, on);
        if (on) korvath::srp::header_decrypt(proof.read_cipher, std::span(answer).first(4));
        EXPECT_EQ(answer[2] | answer[3] << 8, protocol::SMSG_AUTH_RESPONSE);
        EXPECT_EQ(answer[4], c.result);
        EXPECT_EQ(answer.size(), on ? 14u : 5u);
    }
}

}  // namespace
}  // namespace tessmar::rogue::server

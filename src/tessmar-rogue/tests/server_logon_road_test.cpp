// The client's road into the built-in server over the in-process transport: the realm logon
// with the protocol library's SRP6 client, then its world session handshake with the key the
// logon left.

#include <gtest/gtest.h>

#include <cstring>

#include <fmt/format.h>

#include "korvath/protocol/auth/realm_list.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/session.hpp"
#include "korvath/srp/srp6.hpp"
#include "realmd_test_requests.hpp"
#include "server_test_link.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

namespace protocol = korvath::protocol;
namespace srp = korvath::srp;

// Sends a request and collects `size` answer bytes.
std::vector<uint8_t> exchange(protocol::Connection& c, std::span<const uint8_t> request, size_t size) {
    protocol::pipe_push(*c.link().tx, request);
    return testing::take_at_least(c, size);
}

TEST(LogonRoad, RealmLogonThenWorldAuthentication) {
    auto side = game_side_start(hooks_build(std::make_shared<RogueShared>(), false), {}, 5);
    auto realm = protocol::connection_dial(fmt::format("{}:{}", SERVER_HOST_NAME, REALM_PORT), 0);
    ASSERT_TRUE(realm);

    auto challenge = exchange(*realm, testing::logon_challenge_request("HERO"), 119);
    ASSERT_EQ(challenge.size(), 119u);
    srp::Bytes32 b{}, salt{};
    std::memcpy(b.data(), challenge.data() + 3, 32);
    std::memcpy(salt.data(), challenge.data() + 70, 32);
    auto proof = srp::srp6_client_proof(*srp::normalized_string_new("HERO"),
                                        *srp::normalized_string_new(ACCOUNT_PASSWORD), 7,
                                        srp::LARGE_SAFE_PRIME, b, salt);
    auto reply = exchange(*realm, testing::logon_proof_request(proof), 26);
    ASSERT_EQ(reply.size(), 26u);
    srp::Digest m2{};
    std::memcpy(m2.data(), reply.data() + 2, 20);
    auto verified = srp::srp6_verify_server_proof(proof, m2);
    ASSERT_TRUE(verified);

    // The protocol library's realm list reader takes the server's list.
    auto list = protocol::realm_list_request(std::move(*realm));
    ASSERT_TRUE(list) << fmt::format("{:#}", list.error());
    ASSERT_EQ(list->realms.size(), 12u);
    const auto& ungoro = list->realms[3];
    EXPECT_EQ(ungoro.name, "Un'Goro Crater");
    EXPECT_EQ(ungoro.address, "mirefall.host:8088");
    EXPECT_FLOAT_EQ(ungoro.population, 1.32f * 1.32f);
    EXPECT_EQ(ungoro.characters, 0);
    EXPECT_EQ(ungoro.id, 4);
    EXPECT_EQ(ungoro.realm_type, 1u);

    auto world = protocol::connection_dial(ungoro.address, 0);
    ASSERT_TRUE(world);
    auto session = protocol::world_session_open(std::move(*world), "HERO", verified->session_key);
    ASSERT_TRUE(session) << fmt::format("{:#}", session.error());
}

}  // namespace
}  // namespace tessmar::rogue

// The client's road into the built-in server over the in-process transport: realm logon with
// SRP6, then the world session's authentication with the key it left.

#include <gtest/gtest.h>

#include <cstring>

#include <fmt/format.h>

#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/session.hpp"
#include "korvath/srp/srp6.hpp"
#include "korvath/testing/protocol/realm_requests.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "server_test_link.hpp"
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

    auto challenge = exchange(*realm, korvath::testing::protocol::logon_challenge_request("hero"), 119);
    ASSERT_EQ(challenge.size(), 119u);
    srp::Bytes32 b{}, salt{};
    std::memcpy(b.data(), challenge.data() + 3, 32);
    std::memcpy(salt.data(), challenge.data() + 70, 32);
    auto proof = srp::srp6_client_proof(*srp::normalized_string_new("HERO"),
                                        *srp::normalized_string_new(ACCOUNT_PASSWORD), 7,
                                        srp::LARGE_SAFE_PRIME, b, salt);
    auto reply = exchange(*realm,
                          korvath::testing::protocol::logon_proof_request(proof.client_public_key,
                                                                          proof.client_proof),
                          26);
    ASSERT_EQ(reply.size(), 26u);
    srp::Digest m2{};
    std::memcpy(m2.data(), reply.data() + 2, 20);
    auto verified = srp::srp6_verify_server_proof(proof, m2);
    ASSERT_TRUE(verified);

    auto world = protocol::connection_dial(SERVER_HOST_NAME, WORLD_PORT_BASE + 1);
    ASSERT_TRUE(world);
    auto session = protocol::world_session_open(std::move(*world), "HERO", verified->session_key);
    ASSERT_TRUE(session) << session.error().message();
}

}  // namespace
}  // namespace tessmar::rogue

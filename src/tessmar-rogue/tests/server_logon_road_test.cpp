// The client's road into the built-in server over the in-process transport: the realm logon
// with the protocol library's SRP6 client, then its world session handshake with the key the
// logon left.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/session.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

namespace protocol = korvath::protocol;

TEST(LogonRoad, RealmLogonThenWorldAuthentication) {
    auto side = game_side_start(hooks_build(std::make_shared<RogueShared>(), false), {}, 5);
    // The protocol library's own logon: challenge, proof and the realm list on one link.
    auto logon = protocol::realm_logon(
        protocol::LogonRequest{std::string(SERVER_HOST_NAME), "HERO", std::string(ACCOUNT_PASSWORD), 0});
    ASSERT_TRUE(logon) << fmt::format("{:#}", logon.error());
    ASSERT_EQ(logon->realms.size(), 12u);
    const auto& ungoro = logon->realms[3];
    EXPECT_EQ(ungoro.name, "Un'Goro Crater");
    EXPECT_EQ(ungoro.address, "mirefall.host:8088");
    EXPECT_FLOAT_EQ(ungoro.population, 1.32f * 1.32f);
    EXPECT_EQ(ungoro.characters, 0);
    EXPECT_EQ(ungoro.id, 4);
    EXPECT_EQ(ungoro.realm_type, 1u);

    auto world = protocol::connection_dial(ungoro.address, 0);
    ASSERT_TRUE(world);
    auto session = protocol::world_session_open(std::move(*world), "HERO", logon->session_key);
    ASSERT_TRUE(session) << fmt::format("{:#}", session.error());
}

}  // namespace
}  // namespace tessmar::rogue

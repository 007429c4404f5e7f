// The client's road into the built-in server over the in-process transport: the realm logon
// with the protocol library's SRP6 client, then its world session handshake with the key the
// logon left.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/protocol/world/session.hpp"
#include "tessmar/rogue/content/zones.hpp"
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

// Reads packets until one of `opcode` arrives; none when the server stays silent.
std::optional<protocol::RawPacket> read_until(protocol::WorldSession& session, uint16_t opcode) {
    while (true) {
        auto packet = protocol::world_session_read(session);
        if (!packet) return std::nullopt;
        if (packet->opcode == opcode) return std::move(*packet);
    }
}

// Waits up to 10 s for the event whose text starts with `prefix`.
std::optional<std::string> wait_event(RogueShared& shared, std::string_view prefix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        for (auto& e : shared.take_events())
            if (e.starts_with(prefix)) return e;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

TEST(LogonRoad, CreateListEnterMoveAndLogOut) {
    auto shared = std::make_shared<RogueShared>();
    auto side = game_side_start(hooks_build(shared, false), {}, 5);
    auto logon = protocol::realm_logon(
        protocol::LogonRequest{std::string(SERVER_HOST_NAME), "HERO", std::string(ACCOUNT_PASSWORD), 0});
    ASSERT_TRUE(logon) << fmt::format("{:#}", logon.error());
    auto session = protocol::world_handshake(logon->realms[0].address, "HERO", logon->session_key);
    ASSERT_TRUE(session) << fmt::format("{:#}", session.error());
    ASSERT_TRUE(protocol::world_session_set_read_timeout(*session, 10, 0));

    const auto create = protocol::char_create_body({.name = "ab", .race = 1, .class_id = 1});
    ASSERT_TRUE(protocol::world_session_send(*session, protocol::CMSG_CHAR_CREATE, create));
    auto created = read_until(*session, protocol::SMSG_CHAR_CREATE);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->body, (std::vector<uint8_t>{46}));

    ASSERT_TRUE(protocol::world_session_send(*session, protocol::CMSG_CHAR_ENUM, {}));
    auto listed = read_until(*session, protocol::SMSG_CHAR_ENUM);
    ASSERT_TRUE(listed);
    ASSERT_GE(listed->body.size(), 12u);
    EXPECT_EQ(listed->body[0], 1);  // one hero, id 1, "Ab"
    EXPECT_EQ(listed->body[1], 1);
    EXPECT_EQ(std::string(listed->body.begin() + 9, listed->body.begin() + 11), "Ab");
    EXPECT_TRUE(wait_event(*shared, R"({"type":"roster"})"));

    ASSERT_TRUE(protocol::world_session_enter(*session, 1));
    EXPECT_TRUE(read_until(*session, protocol::SMSG_LOGIN_VERIFY_WORLD));
    auto ready = wait_event(*shared, R"({"type":"ready")");
    ASSERT_TRUE(ready);
    EXPECT_NE(ready->find(R"("bg":"Elwynn Forest")"), std::string::npos);

    // A step away from the centre starts the run; the HUD reports it.
    const auto& zone = content::zone_table()[0];
    std::vector<uint8_t> move(24);
    for (auto [at, v] : {std::pair{8, zone.start_x + 1}, {12, zone.start_y}, {16, zone.start_z}})
        std::memcpy(move.data() + at, &v, 4);
    ASSERT_TRUE(protocol::world_session_send(*session, protocol::MSG_MOVE_HEARTBEAT, move));
    bool playing = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!playing && std::chrono::steady_clock::now() < deadline) {
        if (auto hud = shared->take_hud()) playing = hud->find(R"("phase":"playing")") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(playing);

    ASSERT_TRUE(protocol::world_session_send(*session, protocol::CMSG_LOGOUT_REQUEST, {}));
    EXPECT_TRUE(read_until(*session, protocol::SMSG_LOGOUT_COMPLETE));
    EXPECT_TRUE(wait_event(*shared, R"({"type":"logout"})"));
}

}  // namespace
}  // namespace tessmar::rogue

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "korvath/protocol/transport.hpp"
#include "server/rogue_server.hpp"
#include "server/server_tick.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "server_test_hooks.hpp"
#include "server_test_run.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

TEST(ServerTick, RealmConnectionsListOneRealmPerZone) {
    auto server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()),
                              {false, HeroEntry{.name = "Tester", .id = UNSAVED_HERO_ID}}, 7);
    auto client = protocol::Connection::local(server_connect(server, 3724));
    server_tick(server, 0);
    ASSERT_EQ(server.realm_connections.size(), 1u);
    const auto& realms = server.realm_connections[0].realms;
    ASSERT_EQ(realms.size(), 12u);
    EXPECT_EQ(realms[0], (realmd::RealmEntry{"Elwynn Forest", "mirefall.host:8085", 0.82f * 0.82f, 1}));
    EXPECT_EQ(realms[11], (realmd::RealmEntry{"Naxxramas", "mirefall.host:8096", 6.25f * 6.25f, 1}));
    EXPECT_EQ(server.realm_connections[0].password, "Vxq4Hemr");
}

TEST(ServerTick, TheLatestSuccessfulLogonLeavesItsKey) {
    auto server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 7);
    auto first = protocol::Connection::local(server_connect(server, 3724));
    auto second = protocol::Connection::local(server_connect(server, 3724));
    server_tick(server, 0);
    korvath::srp::SessionKey a{}, b{};
    a.fill(1);
    b.fill(2);
    server.realm_connections[0].session_key = a;
    server_tick(server, 0.025);
    EXPECT_EQ(server.session_key, a);
    server.realm_connections[1].session_key = b;
    server_tick(server, 0.05);
    EXPECT_EQ(server.session_key, b);
}

TEST(ServerTick, ActionsAreTakenOncePerTick) {
    auto log = std::make_shared<testing::HookLog>();
    auto server = server_init(testing::recording_hooks(log), {}, 7);
    for (double t : {0.0, 3.0, 3.01}) server_tick(server, t);
    EXPECT_EQ(log->takes, 3);
    EXPECT_EQ(server.last_tick_time, 3.01);
    // Nothing to show without a run: empty lists are never published.
    EXPECT_EQ(log->aura_publications, 0);
    EXPECT_EQ(log->point_publications, 0);
}

TEST(ServerTick, ALateTickStepsTheRunByATenthOfASecondAtMost) {
    auto server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 7);
    server.run = testing::server_test_run();
    game::run_start(*server.run);
    server_tick(server, 1);  // the first tick steps by 0
    EXPECT_EQ(server.run->clock, 0.0f);
    server_tick(server, 4);
    EXPECT_FLOAT_EQ(server.run->clock, 0.1f);
    server_tick(server, 4.05);
    EXPECT_FLOAT_EQ(server.run->clock, 0.15f);
    server_tick(server, 2);  // a clock that went back steps by 0
    EXPECT_FLOAT_EQ(server.run->clock, 0.15f);
}

TEST(ServerTick, AFailureInsideTheTickIsLoggedAndTheServerGoesOn) {
    auto log = std::make_shared<testing::HookLog>();
    auto server = server_init(testing::recording_hooks(log), {}, 7);
    server.run = testing::server_test_run();
    log->on_take = [] { throw std::runtime_error("broken action queue"); };
    server_tick_guarded(server, 0);
    EXPECT_FALSE(server.run);  // whatever it was left as, the run is over
    log->on_take = nullptr;
    auto client = protocol::Connection::local(server_connect(server, 8085));
    server_tick_guarded(server, 0.025);
    EXPECT_EQ(log->takes, 2);
    EXPECT_EQ(server.world_connections.size(), 1u);
}

TEST(ServerTick, TheRunsPacketsLeaveInOneWriteAndItsEventsInOrder) {
    auto log = std::make_shared<testing::HookLog>();
    auto server = server_init(testing::recording_hooks(log), {}, 7);
    auto lobby = protocol::Connection::local(server_connect(server, 8085));
    auto player = protocol::Connection::local(server_connect(server, 8085));
    server_tick(server, 0);
    protocol::pipe_take_all(*lobby.link().rx);
    protocol::pipe_take_all(*player.link().rx);

    // Nobody in the world: the packets are dropped, the events still reach the screens.
    server.run = testing::server_test_run();
    server.run->packets = {{0x96, {1}}};
    server.run->events = {R"({"type":"start"})"};
    server_tick(server, 0.025);
    EXPECT_TRUE(protocol::pipe_take_all(*player.link().rx).empty());
    EXPECT_EQ(log->events, std::vector<std::string>{R"({"type":"start"})"});

    server.world_connections[1].in_world = true;
    server.run->packets = {{0x96, {1, 2}}, {0x2A5, {}}};
    server.run->events = {"a", "b"};
    server_tick(server, 0.05);
    EXPECT_EQ(protocol::pipe_take_all(*player.link().rx),
              (std::vector<uint8_t>{0x00, 0x04, 0x96, 0x00, 1, 2, 0x00, 0x02, 0xA5, 0x02}));
    EXPECT_TRUE(protocol::pipe_take_all(*lobby.link().rx).empty());
    EXPECT_EQ(log->events, (std::vector<std::string>{R"({"type":"start"})", "a", "b"}));
    EXPECT_TRUE(server.run->packets.empty());

    // The player's connection closes: the run goes with it; the lobby connection stays.
    { auto gone = std::move(player); }
    server_tick(server, 0.075);
    EXPECT_FALSE(server.run);
    EXPECT_EQ(server.world_connections.size(), 1u);
}

TEST(ServerTick, PublicationsComeEveryFifthOfASecondAndOnlyWhenChanged) {
    auto log = std::make_shared<testing::HookLog>();
    auto server = server_init(testing::recording_hooks(log), {}, 7);
    auto player = protocol::Connection::local(server_connect(server, 8085));
    server_tick(server, 0);
    protocol::pipe_take_all(*player.link().rx);
    server.world_connections[0].in_world = true;
    server.run = testing::server_test_run();

    for (double t : {0.1, 0.25, 0.3, 0.5}) server_tick(server, t);
    ASSERT_EQ(log->huds.size(), 2u);  // at 0.25 and 0.5
    EXPECT_TRUE(log->huds[0].starts_with(R"({"type":"hud","phase":"ready")")) << log->huds[0];
    EXPECT_EQ(log->aura_publications, 1);  // the same list twice is passed on once
    EXPECT_EQ(server.last_auras, game::hero_aura_entries(*server.run));

    // The stat sheet went out once, with the flush after its publication.
    auto sent = protocol::pipe_take_all(*player.link().rx);
    const std::string qvx = "QVX\t" + server.last_addon_payloads[0];
    EXPECT_FALSE(server.last_addon_payloads[0].empty());
    auto at = std::search(sent.begin(), sent.end(), qvx.begin(), qvx.end());
    ASSERT_NE(at, sent.end());
    EXPECT_EQ(std::search(at + 1, sent.end(), qvx.begin(), qvx.end()), sent.end());
}

}  // namespace
}  // namespace tessmar::rogue::server

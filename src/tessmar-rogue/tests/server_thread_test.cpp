#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "korvath/protocol/transport.hpp"
#include "server/rogue_server.hpp"
#include "server_test_hooks.hpp"
#include "tessmar/rogue/server.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue {
namespace {

namespace protocol = korvath::protocol;

TEST(ServerHost, DialsReachTheRegisteredServerWhileItsRegistrationLasts) {
    {
        auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
        ASSERT_TRUE(built.registration);
        auto second = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 2);
        EXPECT_FALSE(second.registration);

        auto realm = protocol::connection_dial("MireFall.Host:3724", 0);
        auto world = protocol::connection_dial("mirefall.host", 8090);
        ASSERT_TRUE(realm && world);
        std::lock_guard lock(built.server->lock);
        ASSERT_EQ(built.server->server.pending.size(), 2u);
        EXPECT_EQ(built.server->server.pending[0].port, 3724);
        EXPECT_EQ(built.server->server.pending[1].port, 8090);
    }
    EXPECT_FALSE(protocol::is_local_host(SERVER_HOST_NAME));
}

TEST(ServerThread, TicksUntilReleased) {
    auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
    std::optional<ServerThread> thread(server_spawn_thread(built.server));
    auto world = protocol::connect_local_host(SERVER_HOST_NAME, 8085);
    ASSERT_TRUE(world);
    std::vector<uint8_t> challenge;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (challenge.size() < 8 && std::chrono::steady_clock::now() < deadline) {
        auto bytes = protocol::pipe_take_all(*world->link().rx);
        challenge.insert(challenge.end(), bytes.begin(), bytes.end());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(challenge.size(), 8u);
    EXPECT_EQ(challenge[2], 0xEC);
    thread.reset();
    // The thread has stopped: the server lock is free and nothing ticks any more.
    std::lock_guard lock(built.server->lock);
    const auto last = built.server->server.last_tick_time;
    EXPECT_TRUE(last);
}

}  // namespace
}  // namespace tessmar::rogue

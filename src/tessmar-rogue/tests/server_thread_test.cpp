#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "korvath/protocol/transport.hpp"
#include "realmd_test_requests.hpp"
#include "server/rogue_server.hpp"
#include "server_test_hooks.hpp"
#include "server_test_link.hpp"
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

TEST(ServerThread, ZoneGridsAreBuiltWithTheServerUnlocked) {
    auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
    std::atomic<int> builds = 0, unlocked = 0;
    {
        std::lock_guard lock(built.server->lock);
        auto& server = built.server->server;
        server.roster.push_back(HeroEntry{.name = "Ab", .id = 1, .appearance = {1, 1}});
        server.grid_builder = [&, cell = built.server.get()](const nav::WalkGridRequest& request) {
            ++builds;
            if (cell->lock.try_lock()) {
                ++unlocked;
                cell->lock.unlock();
            }
            nav::WalkGrid grid;
            grid.default_height = request.centre[2];
            return grid;
        };
    }
    std::optional<ServerThread> thread(server_spawn_thread(built.server));
    auto world = protocol::connect_local_host(SERVER_HOST_NAME, 8085);
    ASSERT_TRUE(world);
    // The login goes in plain: this test speaks to the message handler, not the session.
    std::vector<uint8_t> login{0, 12, 0x3D, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    protocol::pipe_push(*world->link().tx, login);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool entered = false;
    while (!entered && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::lock_guard lock(built.server->lock);
        entered = built.server->server.run.has_value();
    }
    thread.reset();
    EXPECT_TRUE(entered);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(unlocked, 1);
}

TEST(ServerThread, TicksUntilReleased) {
    auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
    std::optional<ServerThread> thread(server_spawn_thread(built.server));
    auto world = protocol::connect_local_host(SERVER_HOST_NAME, 8085);
    ASSERT_TRUE(world);
    auto challenge = testing::take_at_least(*world, 8);
    ASSERT_EQ(challenge.size(), 8u);
    EXPECT_EQ(challenge[2], 0xEC);
    thread.reset();
    // The thread has stopped: the server lock is free and nothing ticks any more.
    std::lock_guard lock(built.server->lock);
    const auto last = built.server->server.last_tick_time;
    EXPECT_TRUE(last);
}

TEST(ServerThread, TickTimesComeFromTheInjectedClock) {
    auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
    std::atomic<int> calls = 0;
    {
        // Each reading of the clock is three seconds after the one before.
        ServerThread thread(built.server, {.clock = [&] {
                                               return std::chrono::steady_clock::time_point{} +
                                                      std::chrono::seconds(3 * calls++);
                                           },
                                           .random = {}});
        while (calls < 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::lock_guard lock(built.server->lock);
    const double last = built.server->server.last_tick_time.value();
    EXPECT_EQ(last, 3.0 * (calls - 1));
}

// The realm challenge a fresh server thread sends, with the given random source.
std::vector<uint8_t> first_challenge(korvath::srp::RandomSource random) {
    auto built = server_build(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
    ServerThread thread(built.server, {.clock = {}, .random = std::move(random)});
    auto realm = protocol::connect_local_host(SERVER_HOST_NAME, REALM_PORT);
    const auto request = testing::logon_challenge_request("HERO");
    protocol::pipe_push(*realm->link().tx, request);
    return testing::take_at_least(*realm, 119);
}

TEST(ServerThread, TheInjectedRandomSourceMakesTheLogonRepeatable) {
    auto counting = [] {
        return [n = uint8_t{1}](std::span<uint8_t> out) mutable {
            for (auto& b : out) b = n++;
        };
    };
    auto first = first_challenge(counting());
    ASSERT_EQ(first.size(), 119u);
    EXPECT_EQ(first_challenge(counting()), first);
    EXPECT_NE(first_challenge({}), first);
}

}  // namespace
}  // namespace tessmar::rogue

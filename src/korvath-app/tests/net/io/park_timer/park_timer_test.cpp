#include <gtest/gtest.h>

#include <chrono>

#include "net/io/park_timer/park_timer.hpp"

namespace korvath::app::net::io::park_timer {
namespace {

using namespace std::chrono_literals;

struct ParkChannels {
    std::pair<core::Sender<GlueCommand>, core::Receiver<GlueCommand>> glue = core::channel<GlueCommand>();
    std::pair<core::Sender<LoginCredentials>, core::Receiver<LoginCredentials>> logins =
        core::channel<LoginCredentials>();
    std::shared_ptr<core::ChannelSignal> signal = std::make_shared<core::ChannelSignal>();
    ParkChannels() {
        glue.second.attach_signal(signal);
        logins.second.attach_signal(signal);
    }
    ParkResult park(std::optional<std::chrono::nanoseconds> limit = std::nullopt) {
        return park_timer::park(glue.second, logins.second, *signal, limit);
    }
};

TEST(Park, GlueIsTakenBeforeWaitingCredentials) {
    ParkChannels c;
    ASSERT_TRUE(c.logins.first.send(LoginCredentials{.request = {}, .generation = 3}).has_value());
    ASSERT_TRUE(c.glue.first.send(LeaveRealmList{}).has_value());
    auto first = c.park(500ms);
    ASSERT_TRUE(std::holds_alternative<GlueCommand>(first));
    EXPECT_TRUE(std::holds_alternative<LeaveRealmList>(std::get<GlueCommand>(first)));
    auto second = c.park(500ms);
    ASSERT_TRUE(std::holds_alternative<LoginCredentials>(second));
    EXPECT_EQ(std::get<LoginCredentials>(second).generation, 3u);
}

TEST(Park, ALimitEndsAQuietParkAndAClosedChannelEndsAnyPark) {
    ParkChannels c;
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(std::holds_alternative<ParkTimedOut>(c.park(50ms)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    // A message that comes while the park waits wakes it before the limit.
    std::thread late([&] {
        std::this_thread::sleep_for(20ms);
        (void)c.glue.first.send(RealmListRefresh{});
    });
    EXPECT_TRUE(std::holds_alternative<GlueCommand>(c.park(10s)));
    late.join();

    { auto gone = std::move(c.logins.first); }
    EXPECT_TRUE(std::holds_alternative<ChannelClosed>(c.park()));
}

}  // namespace
}  // namespace korvath::app::net::io::park_timer

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "log_capture.hpp"
#include "net/io/eventually.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net::io {
namespace {

using namespace std::chrono_literals;
using app::testing::LogCapture;
using testing::eventually;

// How many threads of this process carry the name.
int threads_named(const std::string& name) {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string line;
        if (std::getline(comm, line) && line == name) ++count;
    }
    return count;
}

TEST(NetClient, WithoutThreadsEveryCommandComesBackAndNoEventArrives) {
    auto handles = net_client_create(false);
    EXPECT_EQ(threads_named("zat-net"), 0);
    EXPECT_EQ(threads_named("zat-net-write"), 0);
    auto sent = net_command_send(handles.client, command::CastSpell{.spell_id = 133});
    ASSERT_FALSE(sent.has_value());
    EXPECT_EQ(command_trace_text(sent.error()), "CastSpell { spell_id: 133, target: None }");
    EXPECT_EQ(handles.events.receiver.try_recv().error(), core::RecvError::Disconnected);
    EXPECT_EQ(handles.login_generation.generation->load(), 0u);
}

TEST(NetClient, ThreadsServeTheHandlesAndEndWhenTheyAreDropped) {
    LogCapture log("korvath_app::net::io");  // outlives the threads
    {
        std::optional<NetClientHandles> handles = net_client_create(true);
        EXPECT_TRUE(eventually([] { return threads_named("zat-net") == 1 && threads_named("zat-net-write") == 1; }));

        // A command at the login screen reaches the writer and is dropped there.
        ASSERT_TRUE(net_command_send(handles->client, command::Chat{.kind = ChatKind::Say, .text = "hi"}).has_value());
        EXPECT_TRUE(eventually(
            [&] { return log.contains("warning: net: dropping command — not connected: Chat { text: <withheld> }"); }));

        // The login park answers a realm-list request at once, with no realms and the failure flag.
        ASSERT_TRUE(handles->glue_control.sender.send(RealmListRefresh{}).has_value());
        auto event = handles->events.receiver.recv_timeout(10s);
        ASSERT_TRUE(event.has_value());
        ASSERT_EQ(event->kind(), static_cast<uint16_t>(protocol::EventKind::RealmList));
        auto* list = event->get_if<protocol::RealmListEvent>();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->realms.empty());
        EXPECT_EQ(list->first, 1u);
        EXPECT_TRUE(log.contains("info: net: parked at the login screen — waiting for credentials"));
        handles.reset();
    }
    EXPECT_TRUE(eventually([] { return threads_named("zat-net") == 0 && threads_named("zat-net-write") == 0; }));
}

}  // namespace
}  // namespace korvath::app::net::io

#include "net/net_plugin.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client_state/client_state.hpp"
#include "glue_session/glue_session_plugin.hpp"
#include "items/item_query_cache.hpp"
#include "korvath/core/channel.hpp"
#include "korvath/platform/app.hpp"
#include "net/handlers/net_handlers.hpp"
#include "net/command_bridge.hpp"
#include "net/io/event_inbox.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net {
namespace {

using client_state::ClientState;
using protocol::EventKind;
using protocol::SessionEvent;

size_t handlers_named(const handlers::NetHandlers& table, std::string_view name) {
    size_t n = 0;
    for (const auto& [kind, list] : table.lists)
        for (const auto& entry : list) n += entry.name == name;
    return n;
}

// The client's network and log-in plugins over a channel the test holds the server end of.
struct Client {
    platform::App app;
    core::Sender<SessionEvent> server;
    explicit Client(bool spawn = false) : Client(core::channel<SessionEvent>(), spawn) {}
    Client(std::pair<core::Sender<SessionEvent>, core::Receiver<SessionEvent>> ends, bool spawn)
        : server(std::move(ends.first)) {
        app.add_plugins(NetPlugin{spawn}, client_state::ClientStatePlugin{ClientState::Login},
                        glue_session::GlueSessionPlugin{});
        // The test stands where the network reader thread would.
        app.insert_resource(NetEventInbox{std::move(ends.second)});
        app.update();
    }
    ClientState state() {
        return app.world().resource<platform::State<ClientState>>().get();
    }
    ClientState after(SessionEvent event) {
        (void)server.send(std::move(event));
        app.update();  // applied; the edge requests the state
        app.update();  // the transition
        return state();
    }
};

TEST(NetPlugin, RegistersTheHandlersUnderTheirKinds) {
    Client c;
    const auto& table = c.app.world().resource<handlers::NetHandlers>();
    EXPECT_EQ(handlers_named(table, "korvath_app::net::session::on_login_edge"), 11u);
    EXPECT_EQ(handlers_named(table, "korvath_app::net::objects::on_item"), 4u);
    EXPECT_TRUE(c.app.world().contains_resource<NetOffline>());
}

std::vector<std::string> thread_names() {
    std::vector<std::string> names;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names.push_back(name);
    }
    return names;
}

TEST(NetPlugin, NetworkThreadsRunOnlyWhenAsked) {
    auto has = [](const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    {
        Client offline(false);
        const auto names = thread_names();
        EXPECT_FALSE(has(names, "zat-net"));
        EXPECT_FALSE(has(names, "zat-net-write"));
        for (bool present : {offline.app.world().contains_resource<io::NetClient>(),
                             offline.app.world().contains_resource<io::GlueCommandSender>(),
                             offline.app.world().contains_resource<io::GlueFeed>(),
                             offline.app.world().contains_resource<io::NetShared>()})
            EXPECT_TRUE(present);
    }
    Client online(true);
    EXPECT_FALSE(online.app.world().contains_resource<NetOffline>());
    const auto names = thread_names();
    EXPECT_TRUE(has(names, "zat-net"));
    EXPECT_TRUE(has(names, "zat-net-write"));
}

TEST(NetPlugin, TheHandlersCommandsLeaveThroughTheNetworkClient) {
    Client c;
    auto [tx, rx] = core::channel<io::NetCommand>();
    c.app.insert_resource(outgoing_through(io::NetClient{std::move(tx)}));
    const auto& out = c.app.world().resource<apply::OutgoingCommands>();
    EXPECT_TRUE(apply::outgoing_send(&out, apply::NameQuery{0x11}));
    EXPECT_TRUE(apply::outgoing_send(&out, apply::PageTextQuery{15, 0x22}));
    EXPECT_TRUE(apply::outgoing_send(&out, apply::QuestQuery{33}));
    auto sent = rx.try_recv();
    ASSERT_TRUE(sent);
    ASSERT_NE(sent->get_if<io::command::NameQuery>(), nullptr);
    EXPECT_EQ(sent->get_if<io::command::NameQuery>()->guid, 0x11u);
    auto page = rx.try_recv();
    ASSERT_TRUE(page && page->get_if<io::command::PageTextQuery>());
    EXPECT_EQ(page->get_if<io::command::PageTextQuery>()->page_id, 15u);
    EXPECT_EQ(page->get_if<io::command::PageTextQuery>()->guid, 0x22u);
    auto quest = rx.try_recv();
    ASSERT_TRUE(quest && quest->get_if<io::command::QuestQuery>());
    EXPECT_EQ(quest->get_if<io::command::QuestQuery>()->quest, 33u);
    { auto gone = std::move(rx); }
    EXPECT_FALSE(apply::outgoing_send(&out, apply::SetActiveMover{0x11}));
}

TEST(NetPlugin, SessionEventsMoveTheClientStateThroughTheRealSystems) {
    Client c;
    EXPECT_EQ(c.state(), ClientState::Login);
    EXPECT_EQ(c.after(SessionEvent(EventKind::LoginContext, protocol::LoginContextEvent{})),
              ClientState::CharSelect);
    protocol::WorldConnectedEvent connected;
    connected.guid = 7;
    connected.name = "Hero";
    EXPECT_EQ(c.after(SessionEvent(EventKind::WorldConnected, std::move(connected))),
              ClientState::InWorld);
    EXPECT_EQ(c.after(SessionEvent(EventKind::LogoutComplete, protocol::LogoutComplete{})),
              ClientState::CharSelect);
    EXPECT_EQ(c.after(SessionEvent(EventKind::SessionEnded, protocol::SessionEndedEvent{"gone", 1})),
              ClientState::Login);
}

TEST(NetPlugin, ANewWorldSessionEmptiesTheItemRecords) {
    Client c;
    auto& cache = c.app.world().resource_mut<items::ItemQueryCache>();
    cache.records.store(25, protocol::ItemTemplate{});
    ASSERT_NE(cache.records.lookup(25, names::QueryPolicy::CachedOnly, [](uint32_t) {}), nullptr);
    c.after(SessionEvent(EventKind::WorldConnected, protocol::WorldConnectedEvent{}));
    EXPECT_EQ(c.app.world().resource<items::ItemQueryCache>().records.lookup(
                  25, names::QueryPolicy::CachedOnly, [](uint32_t) {}),
              nullptr);
}

}  // namespace
}  // namespace korvath::app::net

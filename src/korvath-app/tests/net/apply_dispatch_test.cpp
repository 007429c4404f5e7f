// The apply step and the dispatch table: session events in, handler runs and world state out.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "korvath/platform/app.hpp"
#include "korvath/platform/query.hpp"
#include "log_capture.hpp"
#include "net/handlers/register_handler.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net {
namespace {

using platform::Commands;
using platform::In;
using platform::Query;
using platform::ResMut;
using protocol::EventKind;
using protocol::ObjectsOutOfRangeEvent;
using protocol::SessionEvent;

// What the handlers saw, in run order.
struct Seen {
    std::vector<std::string> lines;
};
struct Marker {
    int n = 0;
};
struct Missing {};

SessionEvent gone(std::vector<protocol::Guid> guids) {
    return SessionEvent(EventKind::ObjectsOutOfRange, ObjectsOutOfRangeEvent{std::move(guids)});
}
SessionEvent pong(uint32_t sequence) { return SessionEvent(EventKind::Pong, protocol::Pong{sequence}); }

struct Client : testing::NetFixture {
    Client() { app.init_resource<Seen>(); }
    std::vector<std::string>& seen() { return app.world().resource_mut<Seen>().lines; }
};

// Consumes its value and spawns a marker by command.
void first_of_21(In<SessionEvent> event, ResMut<Seen> seen, Commands commands) {
    auto& guids = event->get_if<ObjectsOutOfRangeEvent>()->guids;
    seen->lines.push_back("first " + std::to_string(guids.size()));
    guids.clear();
    commands.spawn(Marker{static_cast<int>(seen->lines.size())});
}
// Sees the original value and the marker the first handler spawned.
void second_of_21(In<SessionEvent> event, ResMut<Seen> seen, Query<const Marker> markers) {
    seen->lines.push_back("second " + std::to_string(event->get_if<ObjectsOutOfRangeEvent>()->guids.size()) +
                          " markers " + std::to_string(markers.count()));
}
void on_pong(In<SessionEvent> event, ResMut<Seen> seen) {
    seen->lines.push_back("pong " + std::to_string(event->get_if<protocol::Pong>()->sequence));
}
void needs_missing(In<SessionEvent>, ResMut<Seen> seen, platform::Res<Missing>) {
    seen->lines.push_back("missing ran");
}

TEST(ApplyStep, EventsRunInOrderEachWithItsOwnValueAndTheChangesBefore) {
    Client c;
    handlers::register_net_handler(c.app, 21, first_of_21, "t::first");
    handlers::register_net_handler(c.app, 21, second_of_21, "t::second");
    handlers::register_net_handler(c.app, 21, second_of_21, "t::second");  // twice: runs twice
    handlers::register_net_handler(c.app, 196, on_pong, "t::on_pong");

    c.server.send(pong(1));
    c.server.send(gone({7, 8, 9}));
    c.server.send(pong(2));
    c.server.send(SessionEvent(EventKind::Worldport, protocol::WorldportEvent{}));  // nobody's
    c.frame();
    EXPECT_EQ(c.seen(), (std::vector<std::string>{"pong 1", "first 3", "second 3 markers 1",
                                                  "second 3 markers 1", "pong 2"}));
    c.seen().clear();
    c.frame();
    EXPECT_TRUE(c.seen().empty());
}

TEST(ApplyStep, AFailingHandlerIsLoggedAndTheRestStillRun) {
    Client c;
    testing::LogCapture log("korvath_app::net::handlers");
    handlers::register_net_handler(c.app, 196, needs_missing, "korvath_app::t::needs_missing");
    handlers::register_net_handler(c.app, 196, on_pong, "t::on_pong");
    c.server.send(pong(5));
    c.server.send(pong(6));
    c.frame();
    EXPECT_EQ(c.seen(), (std::vector<std::string>{"pong 5", "pong 6"}));
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("error: net: handler `korvath_app::t::needs_missing` did not run: "))
        << lines[0];
    EXPECT_NE(lines[0].find("Resource does not exist"), std::string::npos) << lines[0];
}

TEST(ApplyStep, EventsSentWhileHandlersRunWaitForTheNextFrame) {
    Client c;
    static core::Sender<SessionEvent>* late_sender = nullptr;
    late_sender = &c.server;
    handlers::register_net_handler(
        c.app, 196,
        [](In<SessionEvent> event, ResMut<Seen> seen) {
            uint32_t n = event->get_if<protocol::Pong>()->sequence;
            seen->lines.push_back("pong " + std::to_string(n));
            if (n == 1) late_sender->send(pong(2));
        },
        "t::resend");
    c.server.send(pong(1));
    c.frame();
    EXPECT_EQ(c.seen(), std::vector<std::string>{"pong 1"});
    c.frame();
    EXPECT_EQ(c.seen(), (std::vector<std::string>{"pong 1", "pong 2"}));
    late_sender = nullptr;
}

TEST(ApplyStep, WithoutATableEventsAreReleasedAndAnEmptyTableStays) {
    Client c;
    c.server.send(gone({1}));
    c.frame();
    ASSERT_TRUE(c.app.world().contains_resource<handlers::NetHandlers>());
    EXPECT_TRUE(c.app.world().resource<handlers::NetHandlers>().lists.empty());
    // The reader thread has ended: nothing queued, nothing happens.
    { auto closed = std::move(c.server); }
    c.frame();
    EXPECT_TRUE(c.seen().empty());
}

}  // namespace
}  // namespace korvath::app::net

// The clock, pong and dropped-packet handlers through the real apply step.

#include <gtest/gtest.h>

#include "log_capture.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/session/clocks.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::session {
namespace {

using protocol::EventKind;

struct Clocks : testing::NetFixture {
    Clocks() { apply::register_replication_handlers(app); }
};

TEST(SessionClocks, FirstReadingsAreLoggedLaterOnesStored) {
    Clocks c;
    testing::LogCapture log("korvath_app::net::session");
    c.send(EventKind::LoginSettimespeed, protocol::LoginSettimespeed{0x1234, 6, 5, 0.0166f});
    c.send(EventKind::LoginSettimespeed, protocol::LoginSettimespeed{0x1235, 18, 30, 0.0166f});
    c.send(EventKind::QueryTimeResponse, protocol::QueryTimeResponse{1000});
    c.send(EventKind::QueryTimeResponse, protocol::QueryTimeResponse{1001});
    c.frame();
    const auto& game = c.world().resource<ServerTime>().time;
    ASSERT_TRUE(game);
    EXPECT_EQ(game->minute_of_day, 1110u);
    EXPECT_EQ(game->packed, 0x1235u);
    const auto& wall = c.world().resource<ServerWallClock>().reading;
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->responses, 2u);
    EXPECT_EQ(wall->server_unix, 1001u);
    EXPECT_FALSE(wall->agrees);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "info: net: server game-time 06:05 (drives lighting)");
    EXPECT_TRUE(lines[1].starts_with("info: net: server wall clock 1000 (local clock differs by ")) << lines[1];
}

TEST(SessionClocks, DroppedPacketsAreTalliedAndLoggedOncePerOpcode) {
    Clocks c;
    testing::LogCapture log("korvath_app::net::session");
    c.send(EventKind::PacketDropped, protocol::PacketDroppedEvent{0x1f6, false});
    c.send(EventKind::PacketDropped, protocol::PacketDroppedEvent{0x1f6, true});
    c.send(EventKind::PacketDropped, protocol::PacketDroppedEvent{0xfff0, false});
    c.send(EventKind::Pong, protocol::Pong{77});
    c.frame();
    const auto& counts = c.world().resource<DroppedPackets>().by_opcode.at(0x1f6);
    EXPECT_EQ(counts.no_parser, 1u);
    EXPECT_EQ(counts.parser_errored, 1u);
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("info: net: dropped packet 0x01f6 (")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(") — no parser (first occurrence; tallying)")) << lines[0];
    EXPECT_EQ(lines[1], "info: net: dropped packet 0xfff0 (?) — no parser (first occurrence; tallying)");
    EXPECT_EQ(lines[2], "warning: net: pong seq=77 reached the drain — the read thread's RTT bypass is gone");
}

}  // namespace
}  // namespace korvath::app::net::session

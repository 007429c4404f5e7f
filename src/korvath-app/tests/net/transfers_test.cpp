// Transfers, arrivals and the own mover's corrections through the real apply step.

#include <gtest/gtest.h>

#include "log_capture.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/objects/resources.hpp"
#include "net/session/messages.hpp"
#include "net/session/session_state.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::session {
namespace {

using protocol::EventKind;

protocol::MoveTeleportAck teleport_ack(protocol::Guid guid, uint32_t counter) {
    protocol::MoveTeleportAck ack;
    ack.guid = guid;
    ack.counter = counter;
    return ack;
}

struct Transfers : testing::NetFixture {
    Transfers() { apply::register_replication_handlers(app); }
    void arrive(uint32_t map) { send(EventKind::Worldport, protocol::WorldportEvent{map, {1, 2, 3}, 0.5f, true}); }
};

TEST(SessionTransfers, TheArrivalsMapWinsOverTheAnnouncedOne) {
    Transfers t;
    testing::LogCapture log("korvath_app::net::session");
    t.send(EventKind::TransferPending, protocol::TransferPendingEvent{true, 176, 1});
    t.arrive(0);
    t.send(EventKind::TransferPending, protocol::TransferPendingEvent{false, 0, 1});
    t.send(EventKind::TransferAborted, protocol::TransferAborted{3});
    t.arrive(1);
    t.frame();
    EXPECT_TRUE(log.contains("info: net: transfer pending → map 1 riding transport 176"));
    EXPECT_TRUE(log.contains("warning: worldport: NEW_WORLD map 0 ≠ announced transfer map 1 — using 0"));
    EXPECT_TRUE(log.contains("warning: net: transfer aborted (reason 3)"));
    auto ports = t.messages<Worldported>();
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_EQ(ports[0].map, 0u);
    EXPECT_EQ(ports[0].transport, 176u);
    EXPECT_EQ(ports[1].transport, std::nullopt);  // aborted: nothing announced
    EXPECT_FALSE(t.world().resource<PendingTransfer>().transfer);
}

TEST(SessionTransfers, ArrivalClearsTheReplicatedWorld) {
    Transfers t;
    protocol::ObjectCreateEvent unit;
    unit.guid = 0xF130000000000042;
    unit.object_kind = 1;
    unit.fields.field_count = 188;
    t.send(EventKind::ObjectCreate, unit);
    t.frame();
    t.arrive(0);
    t.frame();
    EXPECT_TRUE(t.world().resource<objects::GuidEntityMap>().entities.empty());
}

TEST(SessionMoverEdges, OnlyTheOwnMoversCorrectionsAreRelayed) {
    Transfers t;
    t.send(EventKind::MoveTeleportAck, teleport_ack(7, 1));  // before the own GUID: dropped
    t.frame();
    t.world().resource_mut<objects::SelfGuid>().guid = 7;
    t.send(EventKind::MoveTeleportAck, teleport_ack(7, 2));
    t.send(EventKind::MoveTeleportAck, teleport_ack(8, 3));
    t.send(EventKind::MoveKnockBack, protocol::MoveKnockBack{.guid = 7, .counter = 4});
    t.send(EventKind::MoveKnockBack, protocol::MoveKnockBack{.guid = 8, .counter = 5});
    t.send(EventKind::ClientControlUpdate, protocol::ClientControlUpdate{8, true});
    t.frame();
    auto teleports = t.messages<Relayed<protocol::MoveTeleportAck>>();
    ASSERT_EQ(teleports.size(), 1u);
    EXPECT_EQ(teleports[0].payload.counter, 2u);
    EXPECT_EQ(t.messages<Relayed<protocol::MoveKnockBack>>().size(), 1u);
    EXPECT_EQ(t.messages<Relayed<protocol::ClientControlUpdate>>().size(), 1u);  // any mover
}

}  // namespace
}  // namespace korvath::app::net::session

// Speeds and movement through the real apply step.

#include <cmath>

#include <gtest/gtest.h>

#include "log_capture.hpp"
#include "net/motion/spline.hpp"
#include "net/objects/components.hpp"
#include "net/objects/register_object_handlers.hpp"
#include "net/objects/resources.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::objects {
namespace {

using protocol::EventKind;
using protocol::SpeedKind;

constexpr protocol::Guid kSelf = 0x0000000000000007, kUnit = 0xF130000000000042;

struct Movers : testing::NetFixture {
    Movers() {
        register_object_handlers(app);
        world().resource_mut<SelfGuid>().guid = kSelf;
        spawn(kSelf, 0, false);
        spawn(kUnit, 1, true);
        frame();
    }
    void spawn(protocol::Guid guid, uint8_t kind, bool with_speeds) {
        protocol::ObjectCreateEvent e;
        e.guid = guid;
        e.object_kind = kind;
        e.position = {1, 2, 3, 0};
        e.fields.field_count = kind == 0 ? 1282 : 188;
        if (with_speeds) e.speeds = std::array<float, 6>{2.5f, 7, 4.5f, 4.7f, 2.5f, 3.14f};
        send(EventKind::ObjectCreate, e);
    }
    template <typename T>
    const T* component(protocol::Guid guid) {
        return world().get<T>(*world().resource<GuidEntityMap>().find(guid));
    }
    const ForceSpeedAcks& acks() { return world().resource<ForceSpeedAcks>(); }
};

TEST(Speeds, ForcedChangesOfTheOwnMoverAreAlwaysAcknowledged) {
    Movers m;
    testing::LogCapture log("korvath_app::net::objects");
    m.send(EventKind::ForceSpeedChange, protocol::ForceSpeedChange{kSelf, 41, 9.0f, SpeedKind::Run});
    m.send(EventKind::ForceSpeedChange, protocol::ForceSpeedChange{kSelf, 42, 3.0f, SpeedKind::Walk});
    m.send(EventKind::ForceSpeedChange, protocol::ForceSpeedChange{kUnit, 43, 8.0f, SpeedKind::Run});
    m.send(EventKind::SetSpeed, protocol::SetSpeedEvent{kUnit, 5.5f, SpeedKind::Swim});
    m.send(EventKind::SetSpeed, protocol::SetSpeedEvent{kUnit, NAN, SpeedKind::Walk});
    m.frame();
    EXPECT_TRUE(log.contains(
        "warning: net: force Run speed change for OUR mover 0x7 landed nowhere (no live speed set) — we still ack, "
        "so the server and we now disagree"));
    ASSERT_EQ(m.acks().acks.size(), 2u);  // none for the foreign mover
    EXPECT_EQ(m.acks().acks[0].counter, 41u);
    EXPECT_EQ(m.acks().acks[0].sequence + 1, m.acks().acks[1].sequence);
    EXPECT_EQ(m.acks().acks[1].kind, SpeedKind::Walk);
    const auto& speeds = m.component<UnitSpeeds>(kUnit)->speeds;
    EXPECT_EQ(speeds[1], 8.0f);
    EXPECT_EQ(speeds[3], 5.5f);
    EXPECT_EQ(speeds[0], 2.5f);  // the non-finite one was not written
}

TEST(Movement, TheOwnMoverIsOnlyQueuedForeignOnesArePlaced) {
    Movers m;
    protocol::MoveRelayEvent own{kSelf, {}, 3};
    own.movement.position = {100, 200, 300};
    protocol::MoveRelayEvent foreign{kUnit, {}, 2};
    foreign.movement.position = {4, 5, 6};
    protocol::MoveRelayEvent broken{kUnit, {}, 2};
    broken.movement.position = {NAN, 5, 6};
    m.send(EventKind::MoveRelay, own);
    m.send(EventKind::MoveRelay, foreign);
    m.send(EventKind::MoveRelay, broken);
    m.frame();
    const auto& queue = m.world().resource<SelfMoveQueue>();
    ASSERT_EQ(queue.samples.size(), 1u);
    EXPECT_EQ(queue.samples[0].action, 3);
    EXPECT_EQ(m.component<Transform>(kSelf)->translation, (std::array<float, 3>{-2, 3, -1}));
    EXPECT_EQ(m.component<Transform>(kUnit)->translation, (std::array<float, 3>{-5, 6, -4}));

    // A movement block drops a running path and places the object.
    m.send(EventKind::ObjectMoved, protocol::ObjectMovedEvent{kUnit, {7, 8, 9, 0}});
    m.send(EventKind::ObjectMoved, protocol::ObjectMovedEvent{kSelf, {7, 8, 9, 0}});
    m.frame();
    EXPECT_EQ(m.component<Transform>(kUnit)->translation, (std::array<float, 3>{-8, 9, -7}));
}

TEST(Movement, MonsterMovesStartOrStopPaths) {
    struct Case {
        const char* what;
        uint32_t duration;
        size_t points;
        bool stopped, rooted, runs, stands;
    };
    const Case cases[] = {
        {"path", 2000, 3, false, false, true, false},
        {"one point", 2000, 1, false, false, false, true},
        {"duration 0", 0, 3, false, false, false, true},
        {"stop flag", 2000, 3, true, false, false, true},
        {"rooted", 2000, 3, false, true, false, false},
    };
    for (const auto& c : cases) {
        Movers m;
        if (c.rooted) m.send(EventKind::SplineMoveToggle, protocol::SplineMoveToggle{kUnit, protocol::SplineToggleKind::Root, true});
        protocol::MonsterMove move;
        move.guid = kUnit;
        move.spline_id = 12;
        move.duration = c.duration;
        move.stopped = c.stopped;
        for (size_t i = 0; i < c.points; ++i) move.path.push_back({float(i), 0, 0});
        m.send(EventKind::MonsterMove, move);
        m.frame();
        EXPECT_EQ(m.component<motion::Spline>(kUnit) != nullptr, c.runs) << c.what;
        const auto* stopped = m.component<SplineStopped>(kUnit);
        ASSERT_EQ(stopped != nullptr, c.stands) << c.what;
        EXPECT_TRUE(!stopped || stopped->spline_id == 12u) << c.what;
    }
}

TEST(Movement, ModeSwitchesSetAndClearTheirBit) {
    Movers m;
    using protocol::SplineToggleKind;
    m.send(EventKind::SplineMoveToggle, protocol::SplineMoveToggle{kUnit, SplineToggleKind::Root, true});
    m.frame();
    EXPECT_EQ(m.component<UnitMoveModes>(kUnit)->word, 0x1000u);
    m.send(EventKind::SplineMoveToggle, protocol::SplineMoveToggle{kUnit, SplineToggleKind::Hover, true});
    m.send(EventKind::SplineMoveToggle, protocol::SplineMoveToggle{kUnit, SplineToggleKind::Root, false});
    m.frame();
    EXPECT_EQ(m.component<UnitMoveModes>(kUnit)->word, 0x40000000u);
}

}  // namespace
}  // namespace korvath::app::net::objects

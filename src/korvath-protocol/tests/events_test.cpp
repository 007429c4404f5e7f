#include <gtest/gtest.h>

#include "korvath/protocol/events.hpp"
#include "korvath/protocol/messages/field_accessors.hpp"
#include "korvath/testing/protocol/update_builder.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::ByteWriter;
using namespace korvath::testing::protocol;

std::vector<SessionEvent> events_of(uint16_t opcode, std::vector<uint8_t> body) {
    auto m = server_message_decode(opcode, body);
    EXPECT_TRUE(m) << m.error().message;
    return server_message_to_events(std::move(*m));
}

std::vector<uint16_t> kinds(const std::vector<SessionEvent>& events) {
    std::vector<uint16_t> out;
    for (const auto& e : events) out.push_back(session_event_kind(e));
    return out;
}

TEST(SessionEvents, MessagesWithoutEvents) {
    struct Case {
        uint16_t opcode;
        std::vector<uint8_t> body;
    };
    const Case none[] = {{0x03A, {0}},
                         {0x03C, {0}},
                         {0x2C8, {0}},
                         {0x1EC, {1, 2, 3, 4}},
                         {0x1EE, {0x0C}},
                         {0x115, ByteWriter().u64(1).take()},
                         {0x2EF, {}},
                         {0x1A9, ByteWriter().u32(0).take()}};
    for (const auto& c : none) EXPECT_TRUE(events_of(c.opcode, c.body).empty()) << c.opcode;
}

TEST(SessionEvents, PlainAndReshapedEvents) {
    // A plain event carries the message record itself.
    auto pong = events_of(0x1DD, ByteWriter().u32(9).take());
    ASSERT_EQ(kinds(pong), std::vector<uint16_t>{196});
    EXPECT_EQ(pong[0].get_if<Pong>()->sequence, 9u);

    auto speed = events_of(0x0CD, ByteWriter().u8(1).u8(5).zeros(28).f32(7).take());
    ASSERT_EQ(kinds(speed), (std::vector<uint16_t>{19, 198}));
    EXPECT_EQ(speed[0].get_if<MoveRelayEvent>()->action, 2);
    EXPECT_EQ(speed[1].get_if<SetSpeedEvent>()->kind, SpeedKind::Run);
    EXPECT_EQ(speed[1].get_if<SetSpeedEvent>()->guid, 5u);

    for (auto [op, action] : {std::pair{0x0EE, 3}, {0x0B5, 2}, {0x0ED, 0}, {0x0EC, 1}, {0x0C5, 4}}) {
        auto relay = events_of(static_cast<uint16_t>(op), ByteWriter().u8(0).zeros(28).take());
        ASSERT_EQ(kinds(relay), std::vector<uint16_t>{19});
        EXPECT_EQ(relay[0].get_if<MoveRelayEvent>()->action, action) << op;
    }

    auto state = events_of(0x2C3, ByteWriter().u32(5).u32(6).take());
    ASSERT_EQ(kinds(state), std::vector<uint16_t>{280});
    auto& ws = *state[0].get_if<WorldStatesEvent>();
    EXPECT_EQ(ws.states.size(), 1u);
    EXPECT_FALSE(ws.zone);

    auto start = events_of(0x131, ByteWriter().u8(1).u8(4).u8(0).u32(1).u16(0).u32(0).u16(0).take());
    EXPECT_EQ(start[0].get_if<SpellStartEvent>()->caster, 4u);
    auto go = events_of(0x132, ByteWriter().u8(1).u8(4).u8(1).u8(4).u32(1).u16(0).u8(0).u8(0).u16(0).take());
    EXPECT_FALSE(go[0].get_if<SpellGoEvent>()->item_cast);

    auto unhandled = events_of(0x043, {});
    ASSERT_EQ(kinds(unhandled), std::vector<uint16_t>{202});
    EXPECT_EQ(unhandled[0].get_if<PacketDroppedEvent>()->opcode, 0x043);

    auto guild = events_of(0x055, ByteWriter().u32(1).zeros(11).zeros(20).take());
    EXPECT_EQ(kinds(guild), std::vector<uint16_t>{246});

    auto timer = events_of(0x197, ByteWriter().u32(3).take());
    ASSERT_EQ(kinds(timer), std::vector<uint16_t>{163});
    EXPECT_TRUE(timer[0].get_if<QuestupdateFailedEvent>()->timer);

    auto creature = events_of(0x061, ByteWriter().u32(16).cstr("Wolf").cstr("").cstr("").cstr("").cstr("")
                                         .zeros(30).take());
    auto& c = *creature[0].get_if<CreatureQueryEvent>();
    EXPECT_TRUE(c.found);
    EXPECT_FALSE(c.sub_name);
}

TEST(SessionEvents, CopyIsCompleteAndIndependent) {
    // A message record (boxed by the decoder) and a reshaped event with owned lists.
    auto pong = events_of(0x1DD, ByteWriter().u32(9).take());
    SessionEvent pong_copy = pong[0].copy();
    pong[0].get_if<Pong>()->sequence = 1;
    EXPECT_EQ(pong_copy.kind(), 196);
    EXPECT_EQ(pong_copy.get_if<Pong>()->sequence, 9u);

    SessionEvent gone(EventKind::ObjectsOutOfRange, ObjectsOutOfRangeEvent{{1, 2, 3}});
    SessionEvent copy = gone.copy();
    gone.get_if<ObjectsOutOfRangeEvent>()->guids.clear();
    { SessionEvent released = std::move(gone); }
    EXPECT_EQ(copy.kind(), 21);
    EXPECT_EQ(copy.get_if<ObjectsOutOfRangeEvent>()->guids, (std::vector<Guid>{1, 2, 3}));
}

TEST(SessionEvents, CompressedMovesExpandInOrder) {
    ByteWriter records;
    for (int i = 0; i < 3; ++i) {
        auto stop = ByteWriter().u8(1).u8(static_cast<uint8_t>(i + 1)).zeros(16).u8(1).take();
        records.u8(static_cast<uint8_t>(stop.size() + 2)).u16(0x0DD).bytes(stop);
    }
    records.u8(3).u16(0x03A).u8(0);  // a char-create result gives no event
    auto body = ByteWriter().u32(0).bytes(zlib_compress(records.data())).take();
    auto events = events_of(0x2FB, body);
    ASSERT_EQ(kinds(events), (std::vector<uint16_t>{25, 25, 25}));
    EXPECT_EQ(events[2].get_if<MonsterMove>()->guid, 3u);
}

TEST(UpdateObjectEvents, BlocksToEvents) {
    uint64_t gone[] = {9};
    auto body = UpdateBodyBuilder()
                    .create(0x10, 3, {{0, 0x10}, {4, 0xBF800000}, {131, 0x80000000}})  // unit, scale -1
                    .values(0x10, {{22, 5}})
                    .values(0x11, {})  // no set bit
                    .out_of_range(gone)
                    .near(gone)
                    .create(0x20, 7, {{4, 0x40000000}, {12, 0x80000000}})          // corpse, scale 2
                    .create(0x30, 6, {{4, 0x40000000}})                             // dynamic object
                    .create(0x40, 5, {{8, 1234}})                                   // game object
                    .create(0x50, 1, {{0, 0x50}})                                   // item
                    .build();
    auto events = events_of(0x0A9, body);
    ASSERT_EQ(kinds(events), (std::vector<uint16_t>{16, 20, 21, 16, 16, 16, 17}));
    auto& unit = *events[0].get_if<ObjectCreateEvent>();
    EXPECT_EQ(unit.object_kind, 1);
    EXPECT_FALSE(unit.display_id);
    EXPECT_EQ(unit.scale, 1.0f);
    EXPECT_EQ(unit.fields.field_count, 188);
    auto& corpse = *events[3].get_if<ObjectCreateEvent>();
    EXPECT_EQ(corpse.object_kind, 4);
    EXPECT_EQ(corpse.display_id, 0x80000000u);
    EXPECT_EQ(corpse.scale, 2.0f);
    auto& dynamic = *events[4].get_if<ObjectCreateEvent>();
    EXPECT_EQ(dynamic.object_kind, 3);
    EXPECT_EQ(dynamic.scale, 1.0f);
    EXPECT_EQ(events[5].get_if<ObjectCreateEvent>()->display_id, 1234u);
    EXPECT_FALSE(events[6].get_if<ItemCreateEvent>()->is_container);
}

TEST(FieldAccessors, RulesOnUnitRecords) {
    UpdateFields unit;
    unit.field_count = 188;
    EXPECT_EQ(fields_unit_combat_reach(unit), 0.0f);
    EXPECT_EQ(fields_unit_combat_reach(UpdateFields{}), 1.5f);
    EXPECT_EQ(fields_unit_level(unit), 0u);
    EXPECT_EQ(fields_unit_level(UpdateFields{}), std::nullopt);
    EXPECT_EQ(fields_unit_power(unit, 5), std::nullopt);

    fields_set(unit, 95, 0x3u << 28);   // slot 7 flags 3
    fields_set(unit, 47 + 7, 133);      // slot 7 spell
    fields_set(unit, 102, 60u << 24);   // slot 7 level
    fields_set(unit, 114, 255u << 24);  // slot 7 applications
    EXPECT_EQ(fields_unit_aura(unit, 7), (AuraSlot{133, 7, 3, 60, 255}));
    fields_set(unit, 96, 0x1);  // slot 8 flags 1
    fields_set(unit, 47 + 8, 134);
    EXPECT_EQ(fields_unit_aura(unit, 8), std::nullopt);
    EXPECT_EQ(fields_unit_aura(unit, 48), std::nullopt);

    fields_set(unit, 24, 1000);
    fields_set(unit, 27, 999);
    EXPECT_EQ(fields_unit_display_power(unit, 1), 100u);
    EXPECT_EQ(fields_unit_display_power(unit, 4), 0u);
    fields_set(unit, 22, 50);
    fields_set(unit, 28, 100);
    fields_set(unit, 138, 7);
    EXPECT_FALSE(fields_unit_dead_by_health(unit));
    EXPECT_TRUE(fields_unit_is_dead(unit));
    fields_set(unit, 143, 0x20);
    EXPECT_EQ(fields_unit_display_power(unit, 1), 0u);
    EXPECT_EQ(fields_unit_display_health(unit), 0u);

    fields_set(unit, 2, 0x19);
    EXPECT_EQ(fields_object_type_id(unit), 4);
    fields_set(unit, 6, 0);
    fields_set(unit, 7, 0);
    EXPECT_EQ(fields_guid6_nonzero(unit), std::nullopt);
    EXPECT_EQ(fields_item_owner(unit), 0u);
    fields_set(unit, 8, 77);
    EXPECT_EQ(fields_unit_charm_or_summon(unit), 77u);
}

}  // namespace
}  // namespace korvath::protocol

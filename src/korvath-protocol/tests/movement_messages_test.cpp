#include <gtest/gtest.h>

#include "korvath/protocol/server_message.hpp"
#include "message_test_util.hpp"
#include "korvath/testing/protocol/update_builder.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::ByteWriter;
using namespace korvath::testing::protocol;

ByteWriter move_head(uint8_t type) {
    ByteWriter w;
    w.u8(1).u8(7).f32(1).f32(2).f32(3).u32(99).u8(type);
    return w;
}

TEST(MonsterMove, PathsAndFacing) {
    auto stop = server_message_decode(0x0DD, move_head(1).take());
    ASSERT_TRUE(stop);
    auto& s = msg_as<MonsterMove>(*stop);
    EXPECT_TRUE(s.stopped);
    EXPECT_TRUE(s.run_mode);
    EXPECT_TRUE(s.path.empty());

    auto linear = move_head(0).u32(0x100).u32(1500).u32(3).f32(10).f32(20).f32(30).u32(1).u32(0x400).take();
    auto m = msg_as<MonsterMove>(*server_message_decode(0x0DD, linear));
    ASSERT_EQ(m.path.size(), 4u);
    EXPECT_EQ(m.path[0], (Vector3{1, 2, 3}));
    EXPECT_EQ(m.path[1], (Vector3{9.75f, 20, 30}));
    EXPECT_EQ(m.path[2], (Vector3{266, 20, 30}));
    EXPECT_EQ(m.path[3], (Vector3{10, 20, 30}));
    EXPECT_EQ(m.duration, 1500u);

    auto none = move_head(0).u32(0).u32(0).u32(0).take();
    EXPECT_TRUE(msg_as<MonsterMove>(*server_message_decode(0x0DD, none)).path.empty());

    auto flying = move_head(4).f32(0.5f).u32(0x200).u32(1).u32(3);
    for (int i = 0; i < 3; ++i) flying.f32(float(i)).f32(0).f32(0);
    auto f = msg_as<MonsterMove>(*server_message_decode(0x2AE, ByteWriter()
                                                                      .u8(1).u8(7).u8(1).u8(2)
                                                                      .bytes(std::span(flying.data()).subspan(2))
                                                                      .take()));
    EXPECT_EQ(f.transport, 2u);
    EXPECT_EQ(f.path.size(), 4u);
    EXPECT_TRUE(std::holds_alternative<FacingAngle>(f.facing));
    EXPECT_EQ(server_message_name(f), "SMSG_MONSTER_MOVE_TRANSPORT");

    auto hostile = move_head(0).u32(0x200).u32(1).u32(0xFFFFFFFF).f32(1).take();
    EXPECT_EQ(server_message_decode(0x0DD, hostile).error().message, "failed to fill whole buffer");
    auto no_type = ByteWriter().u8(1).u8(7).f32(1).f32(2).f32(3).u32(99).take();
    EXPECT_FALSE(server_message_decode(0x0DD, no_type));
}

TEST(MovementMessages, SpeedsTogglesAndNames) {
    auto speed = ByteWriter().u8(1).u8(5).u32(3).f32(8).take();
    auto f = server_message_decode(0x2DA, speed);
    EXPECT_EQ(msg_as<ForceSpeedChange>(*f).kind, SpeedKind::Walk);
    EXPECT_EQ(server_message_name(*f), "SMSG_FORCE_Walk_SPEED_CHANGE");
    auto spline = ByteWriter().u8(1).u8(5).f32(8).take();
    EXPECT_EQ(server_message_name(*server_message_decode(0x301, spline)), "SMSG_SPLINE_SET_Walk_SPEED");
    auto guid = ByteWriter().u8(1).u8(5).take();
    auto root = msg_as<SplineMoveToggle>(*server_message_decode(0x31A, guid));
    EXPECT_EQ(root.kind, SplineToggleKind::Root);
    EXPECT_TRUE(root.on);
    EXPECT_FALSE(msg_as<SplineMoveToggle>(*server_message_decode(0x304, guid)).on);
    EXPECT_EQ(server_message_name(*server_message_decode(0x30D, guid)), "SMSG_SPLINE_MOVE_SET_RUN_MODE");
}

std::vector<uint8_t> record(uint8_t size, uint16_t opcode, std::vector<uint8_t> body) {
    return ByteWriter().u8(size).u16(opcode).bytes(body).take();
}

std::vector<uint8_t> container(std::initializer_list<std::vector<uint8_t>> records, uint32_t size_word = 0) {
    std::vector<uint8_t> all;
    for (auto& r : records) all.insert(all.end(), r.begin(), r.end());
    return ByteWriter().u32(size_word).bytes(zlib_compress(all)).take();
}

TEST(CompressedMoves, RecordsAndErrors) {
    auto stop = move_head(1).take();
    auto padded_stop = stop;
    padded_stop.insert(padded_stop.end(), {9, 9});
    auto ok = container({record(uint8_t(stop.size() + 2), 0x0DD, stop),
                         record(uint8_t(padded_stop.size() + 2), 0x0DD, padded_stop), record(2, 0x043, {})});
    ok.push_back(0xEE);
    auto m = server_message_decode_counted(0x2FB, ok);
    ASSERT_TRUE(m) << m.error().message;
    auto& list = msg_as<CompressedMoves>(m->message).messages;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].holds<MonsterMove>());
    EXPECT_EQ(msg_as<Unhandled>(list[2]).opcode, 0x043);
    EXPECT_EQ(m->unread, 1u);
    EXPECT_TRUE(msg_as<CompressedMoves>(*server_message_decode(0x2FB, container({}))).messages.empty());

    using K = DecodeError::Kind;
    struct Case {
        std::vector<uint8_t> body;
        DecodeError error;
    };
    const Case cases[] = {
        {container({record(1, 0x0DD, {})}), {K::InvalidData, "compressed-moves record size 1 < 2"}},
        {container({record(9, 0x0DD, {1, 2})}), {K::UnexpectedEof, "compressed-moves record 0x00dd wants 7B, 2B left"}},
        {container({record(2, 0x2FB, {})}), {K::InvalidData, "compressed-moves nested inside compressed-moves"}},
        {container({record(2, 0x0DD, {})}),
         {K::UnexpectedEof, "compressed-moves record 0x00dd (SMSG_MONSTER_MOVE): failed to fill whole buffer"}},
        {container({{5, 0}}), {K::UnexpectedEof, "failed to fill whole buffer"}},
        {ByteWriter().u32(1).u8(0x78).u8(0x00).take(), {K::InvalidData, "corrupt deflate stream"}},
    };
    for (const auto& c : cases) {
        auto e = server_message_decode(0x2FB, c.body);
        ASSERT_FALSE(e) << c.error.message;
        EXPECT_EQ(e.error(), c.error);
    }
}

}  // namespace
}  // namespace korvath::protocol

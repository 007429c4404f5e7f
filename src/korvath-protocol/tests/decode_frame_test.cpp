#include <gtest/gtest.h>

#include "korvath/protocol/server_message.hpp"
#include "message_test_util.hpp"
#include "korvath/testing/byte_writer.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::ByteWriter;

std::vector<uint8_t> bytes(std::initializer_list<uint8_t> b) { return b; }

TEST(DecodeFrame, UnhandledAndUnknownOpcodesReadNothing) {
    std::vector<uint8_t> body(100, 0xEE);
    for (uint16_t op : {0x043, 0x400, 0x010, 0x33A}) {
        auto m = server_message_decode_counted(op, body);
        ASSERT_TRUE(m);
        ASSERT_TRUE(m->message.holds<Unhandled>());
        EXPECT_EQ(msg_as<Unhandled>(m->message).opcode, op);
        EXPECT_EQ(m->unread, 0u);
        EXPECT_EQ(server_message_index(m->message), 276);
    }
    EXPECT_EQ(server_message_name(Unhandled{0x43}), "opcode 0x0043");
}

TEST(DecodeFrame, MovementRelay) {
    auto body = ByteWriter()
                    .u8(0x81).u8(0x2A).u8(0xF1)                     // packed GUID
                    .u32(0x02200000).u32(77).f32(1).f32(2).f32(3).f32(0.5f)
                    .u64(9).f32(4).f32(5).f32(6).f32(7)             // transport
                    .f32(0.25f)                                     // pitch
                    .u32(11)                                        // fall time
                    .u8(0xAB)                                       // trailing
                    .take();
    auto m = server_message_decode_counted(0x0EE, body);
    ASSERT_TRUE(m);
    auto& relay = msg_as<MoveRelay>(m->message);
    EXPECT_EQ(relay.guid, 0xF10000000000002AULL);
    EXPECT_EQ(relay.movement.transport->guid, 9u);
    EXPECT_EQ(relay.movement.pitch, 0.25f);
    EXPECT_EQ(relay.movement.fall_time, 11u);
    EXPECT_EQ(m->unread, 1u);
    EXPECT_EQ(server_message_name(m->message), "MSG_MOVE relay (0x00ee)");

    auto cut = ByteWriter().u8(1).u8(1).zeros(20).take();
    auto e = server_message_decode(0x0EE, cut);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error(), (DecodeError{DecodeError::Kind::UnexpectedEof, "failed to fill whole buffer"}));

    // Spline elevation needs its four bytes after the fall time.
    auto no_elevation = ByteWriter().u8(0).u32(0x04000000).zeros(20).u32(0).take();
    EXPECT_FALSE(server_message_decode(0x0B5, no_elevation));
    no_elevation.resize(no_elevation.size() + 4);
    EXPECT_TRUE(server_message_decode(0x0B5, no_elevation));
}

TEST(DecodeFrame, FailedDecodeLeavesTheCursor) {
    auto body = bytes({0x0C, 1, 2, 3, 4, 5, 6});  // billing started, cut short
    std::span<const uint8_t> cursor(body);
    EXPECT_FALSE(server_message_decode_body(0x1EE, cursor));
    EXPECT_EQ(cursor.size(), body.size());
    auto ok = bytes({0x0C, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFF});
    std::span<const uint8_t> c2(ok);
    ASSERT_TRUE(server_message_decode_body(0x1EE, c2));
    EXPECT_EQ(c2.size(), 1u);
}

TEST(ReadPrimitives, PackedGuidCStringAndLossyUtf8) {
    auto z = bytes({0});
    Reader r0(z);
    EXPECT_EQ(r0.packed_guid(), 0u);
    EXPECT_EQ(r0.remaining(), 0u);

    auto text = bytes({0x41, 0xFF, 0x42, 0x00});
    Reader r1(text);
    EXPECT_EQ(r1.cstring(), "A\xEF\xBF\xBD" "B");
    EXPECT_EQ(r1.remaining(), 0u);
    auto unterminated = bytes({0x41, 0x42});
    Reader r2(unterminated);
    r2.cstring();
    EXPECT_FALSE(r2.ok());

    struct Case {
        std::vector<uint8_t> in;
        std::string out;
    };
    const std::string rep = "\xEF\xBF\xBD";
    const Case cases[] = {
        {{0xFF, 0xFE}, rep + rep},
        {{0xE2, 0x82, 0x41}, rep + "A"},
        {{0xE2, 0x82, 0xAC}, "\xE2\x82\xAC"},
        {{0xED, 0xA0, 0x80}, rep + rep + rep},  // surrogates are ill-formed
        {{0xF0, 0x9F, 0x98}, rep},
        {{0xC0, 0xAF}, rep + rep},
    };
    for (const auto& c : cases) EXPECT_EQ(lossy_utf8(c.in), c.out);
}

TEST(ReadPrimitives, HostileCountIsCappedAndFails) {
    auto body = ByteWriter().u32(1'000'000).u32(1).u32(2).take();
    Reader r(body);
    auto n = r.u32();
    auto list = read_list<uint32_t>(r, n, 16, [](Reader& rr) { return rr.u32(); });
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(list.empty());
    EXPECT_LE(list.capacity(), 16u);
}

TEST(SessionMessages, AuthResponseBillingAndQueue) {
    struct Case {
        std::vector<uint8_t> body;
        bool ok;
        bool billing;
        std::optional<uint32_t> queue;
        size_t unread;
    };
    auto with = [](uint8_t result, size_t extra) {
        std::vector<uint8_t> b{result};
        for (size_t i = 0; i < extra; ++i) b.push_back(static_cast<uint8_t>(i + 1));
        return b;
    };
    const Case cases[] = {
        {with(0x0C, 0), true, false, {}, 0},
        {with(0x0C, 4), true, false, {}, 4},
        {with(0x0C, 6), false, false, {}, 0},
        {with(0x0C, 9), true, true, {}, 0},
        {with(0x1B, 4), true, false, 0x04030201u, 0},
        {with(0x1B, 13), true, true, 0x0D0C0B0Au, 0},
        {with(0x1B, 11), true, true, {}, 0},
        {with(0x0D, 13), true, false, {}, 13},
        {{}, false, false, {}, 0},
    };
    for (const auto& c : cases) {
        auto m = server_message_decode_counted(0x1EE, c.body);
        ASSERT_EQ(m.has_value(), c.ok) << c.body.size();
        if (!c.ok) continue;
        auto& r = msg_as<AuthResponse>(m->message);
        EXPECT_EQ(r.billing.has_value(), c.billing);
        EXPECT_EQ(r.queue_position, c.queue);
        EXPECT_EQ(m->unread, c.unread);
    }
}

TEST(SessionMessages, AddonInfoListNeverFails) {
    auto key = std::vector<uint8_t>(256, 0x55);
    struct Case {
        std::vector<uint8_t> body;
        size_t entries;
    };
    auto two_and_type = ByteWriter().u8(1).u8(0).u8(0).u8(2).u8(1).u8(0).u32(3).u8(1).cstr("x").u8(9).take();
    auto short_key = ByteWriter().u8(1).u8(1).u8(1).bytes(std::span(key).first(255)).take();
    auto no_zero = ByteWriter().u8(1).u8(0).u8(1).bytes(key).take();
    const Case cases[] = {{{}, 0}, {two_and_type, 2}, {short_key, 0}, {no_zero, 1}};
    for (const auto& c : cases) {
        auto m = server_message_decode(0x2EF, c.body);
        ASSERT_TRUE(m);
        auto& info = msg_as<AddonInfo>(*m);
        EXPECT_EQ(info.entries.size(), c.entries);
    }
    auto m = server_message_decode(0x2EF, two_and_type);
    auto& e = msg_as<AddonInfo>(*m).entries;
    EXPECT_EQ(e[1].update_available, 3u);
    EXPECT_EQ(e[1].url, "x");
    auto nz = server_message_decode(0x2EF, no_zero);
    EXPECT_EQ(msg_as<AddonInfo>(*nz).entries[0].url, "");
}

}  // namespace
}  // namespace korvath::protocol

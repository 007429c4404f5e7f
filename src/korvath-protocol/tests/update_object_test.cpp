#include <gtest/gtest.h>

#include "korvath/protocol/server_message.hpp"
#include "message_test_util.hpp"
#include "korvath/testing/protocol/update_builder.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::ByteWriter;
using namespace korvath::testing::protocol;

const UpdateObject& as_update(const Decoded<ServerMessage>& m) { return msg_as<UpdateObject>(*m); }

TEST(UpdateObjectBlocks, EveryBlockKind) {
    uint64_t near_guids[] = {5, 0xF130000000000001ULL};
    auto body = UpdateBodyBuilder()
                    .create(0x10, 3, {{0, 0x10}, {2, 0x09}, {33, 7}})
                    .create(0x11, 9, {}, 3)
                    .values(0x10, {{22, 100}})
                    .movement(0x10, 4, 5, 6)
                    .out_of_range(near_guids)
                    .near(near_guids)
                    .build();
    auto m = server_message_decode(0x0A9, body);
    ASSERT_TRUE(m) << m.error().message;
    auto& blocks = as_update(m).blocks;
    ASSERT_EQ(blocks.size(), 6u);
    auto& unit = std::get<UpdateCreate>(blocks[0]);
    EXPECT_EQ(unit.object_type, 3);
    EXPECT_EQ(unit.fields.field_count, 188);
    EXPECT_EQ(unit.fields.values.size(), 64u);
    EXPECT_EQ(unit.fields.values[33], 7u);
    EXPECT_EQ(unit.movement.position->z, 3.0f);
    EXPECT_EQ((*unit.movement.speeds)[1], 7.0f);
    auto& odd = std::get<UpdateCreate>(blocks[1]);  // type 3 and object type 9
    EXPECT_EQ(odd.object_type, 0);
    EXPECT_EQ(odd.fields.field_count, 6);
    EXPECT_TRUE(odd.fields.mask.empty());
    EXPECT_EQ(std::get<UpdateValues>(blocks[2]).fields.field_count, 0);
    EXPECT_EQ(std::get<UpdateMovement>(blocks[3]).movement.position->x, 4.0f);
    EXPECT_EQ(std::get<UpdateOutOfRange>(blocks[4]).guids, std::vector<Guid>(near_guids, near_guids + 2));
    EXPECT_EQ(std::get<UpdateNear>(blocks[5]).guids.size(), 2u);
    EXPECT_EQ(server_message_index(*m), 7);
}

TEST(UpdateObjectBlocks, BadBodies) {
    using K = DecodeError::Kind;
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        std::optional<DecodeError> error;
    };
    auto count_only = ByteWriter().u32(0).take();
    auto empty_ok = ByteWriter().u32(0).u8(0).take();
    auto bad_type = ByteWriter().u32(1).u8(0).u8(6).take();
    auto hostile = ByteWriter().u32(0xFFFFFFFF).u8(0).u8(4).u32(0xFFFFFFFF).u8(1).u8(1).take();
    auto cut_melee = ByteWriter().u32(1).u8(0).u8(1).u8(1).u8(0x04).u8(0x03).u8(1).take();
    const Case cases[] = {
        {"count only", count_only, DecodeError{K::UnexpectedEof, "failed to fill whole buffer"}},
        {"empty", empty_ok, std::nullopt},
        {"type 6", bad_type, DecodeError{K::InvalidData, "unknown object update_type 6"}},
        {"hostile counts", hostile, DecodeError{K::UnexpectedEof, "failed to fill whole buffer"}},
        {"cut melee guid", cut_melee, DecodeError{K::UnexpectedEof, "failed to fill whole buffer"}},
    };
    for (const auto& c : cases) {
        auto m = server_message_decode(0x0A9, c.body);
        if (c.error) {
            ASSERT_FALSE(m) << c.what;
            EXPECT_EQ(m.error(), *c.error) << c.what;
        } else {
            EXPECT_TRUE(m) << c.what;
        }
    }
    // A body cut at every byte fails cleanly; the whole body decodes.
    auto whole = UpdateBodyBuilder().create(0x10, 4, {{0, 1}, {1200, 2}}).values(0x10, {{5, 5}}).build();
    for (size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(server_message_decode(0x0A9, std::span(whole).first(n))) << n;
    EXPECT_TRUE(server_message_decode(0x0A9, whole));
}

TEST(UpdateObjectBlocks, MovementBlockSplinesAndFlags) {
    for (auto [points, has_spline] : {std::pair{3u, false}, std::pair{5u, true}}) {
        ByteWriter w;
        put_living_movement(w, 10, 0, 0, points, 0x40 | 0x02);
        auto bytes = w.take();
        Reader r(bytes);
        auto b = movement_block_read(r);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.remaining(), 0u);
        EXPECT_EQ(b.transport_time, 123u);
        EXPECT_EQ(b.spline.has_value(), has_spline);
        if (has_spline) {
            ASSERT_EQ(b.spline->points.size(), 3u);
            EXPECT_EQ(b.spline->points[0].x, 11.0f);
            EXPECT_TRUE(b.spline->run_mode);
            EXPECT_EQ(b.spline->duration, 2000u);
            EXPECT_EQ(b.spline->id, 42u);
        }
    }
}

TEST(UpdateFields, DeltaMergeReportsChangesAndStopsAtItsBounds) {
    UpdateFields unit;
    unit.field_count = 188;
    fields_set(unit, 22, 500);
    fields_set(unit, 24, 7);

    UpdateFields delta;
    fields_set(delta, 22, 500);  // same value: not a change
    fields_set(delta, 24, 8);
    fields_set(delta, 30, 0);    // newly set, even to 0
    std::vector<uint16_t> changed;
    EXPECT_TRUE(fields_merge_delta(unit, delta, &changed));
    EXPECT_EQ(changed, (std::vector<uint16_t>{24, 30}));
    EXPECT_EQ(fields_u32(unit, 24), 8u);

    // A mask bit past the delta's values, or past the store's field count, stops the merge.
    UpdateFields short_values;
    short_values.mask = {1u << 5, 1u};
    short_values.values.assign(32, 9);
    changed.clear();
    EXPECT_FALSE(fields_merge_delta(unit, short_values, &changed));
    EXPECT_EQ(changed, std::vector<uint16_t>{5});
    UpdateFields past_count;
    fields_set(past_count, 200, 1);
    changed.clear();
    EXPECT_FALSE(fields_merge_delta(unit, past_count, &changed));
    EXPECT_TRUE(changed.empty());
    EXPECT_FALSE(fields_is_set(unit, 200));
}

TEST(UpdateFields, ReadRulesSetAndMerge) {
    UpdateFields values;  // from a values block: field 22 only
    fields_set(values, 22, 500);
    EXPECT_EQ(fields_u32(values, 22), 500u);
    EXPECT_EQ(fields_u32(values, 34), std::nullopt);
    EXPECT_EQ(fields_zero(values, 34), 0u);
    EXPECT_EQ(fields_object_type_from_count(values), 255);

    UpdateFields player;
    player.field_count = 1282;
    fields_set(player, 46, 9);
    EXPECT_EQ(fields_u32(player, 34), 0u);
    fields_merge(player, std::move(values));
    EXPECT_EQ(fields_u32(player, 22), 500u);
    EXPECT_EQ(fields_u32(player, 46), 9u);
    EXPECT_EQ(player.field_count, 1282);
    EXPECT_EQ(fields_object_type_from_count(player), 4);

    UpdateFields create;
    create.field_count = 188;
    fields_set(create, 0, 1);
    fields_merge(player, std::move(create));
    EXPECT_EQ(fields_u32(player, 46), 0u);  // cleared by the whole replacement
    EXPECT_EQ(player.field_count, 188);

    UpdateFields grow;
    fields_set(grow, 3, 1);
    fields_set(grow, 100, 2);
    EXPECT_EQ(grow.mask.size(), 4u);
    EXPECT_EQ(grow.values.size(), 128u);
    EXPECT_EQ(grow.mask[3], 1u << 4);

    UpdateFields g;
    fields_set(g, 7, 1);  // high word only
    EXPECT_EQ(fields_u64(g, 6), std::nullopt);
    fields_set(g, 10, 5);
    EXPECT_EQ(fields_u64(g, 10), 5u);
    fields_set(g, 12, 0);
    fields_set(g, 13, 0);
    EXPECT_EQ(fields_u64(g, 12), 0u);
    EXPECT_EQ(fields_u64_nz(g, 12), std::nullopt);
    fields_set(g, 6, 2);
    EXPECT_EQ(fields_u64(g, 6), 0x100000002ULL);
}

TEST(CompressedUpdateObject, InflatesLikeThePlainBody) {
    auto plain = UpdateBodyBuilder().create(0x10, 3, {{0, 0x10}, {22, 50}}).build();
    auto stream = zlib_compress(plain);
    for (uint32_t size_word : {uint32_t(plain.size()), 0u, 0xFFFFFFFFu}) {
        auto body = ByteWriter().u32(size_word).bytes(stream).u8(0xAA).u8(0xBB).take();
        auto m = server_message_decode_counted(0x1F6, body);
        ASSERT_TRUE(m) << m.error().message;
        EXPECT_EQ(m->unread, 2u);
        EXPECT_EQ(server_message_name(m->message), "SMSG_UPDATE_OBJECT");
        auto& blocks = msg_as<UpdateObject>(m->message).blocks;
        EXPECT_EQ(std::get<UpdateCreate>(blocks[0]).fields,
                  std::get<UpdateCreate>(msg_as<UpdateObject>(*server_message_decode(0x0A9, plain)).blocks[0]).fields);
    }
    // Spare inflated bytes come back as unread bytes.
    auto spare = plain;
    spare.insert(spare.end(), {1, 2, 3});
    auto with_spare = ByteWriter().u32(0).bytes(zlib_compress(spare)).take();
    EXPECT_EQ(server_message_decode_counted(0x1F6, with_spare)->unread, 3u);

    auto bad_trailer = ByteWriter().u32(0).bytes(stream).take();
    bad_trailer.back() ^= 1;
    auto e = server_message_decode(0x1F6, bad_trailer);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().message, "corrupt deflate stream");
    auto four = ByteWriter().u32(5).take();
    EXPECT_EQ(server_message_decode(0x1F6, four).error().message, "failed to fill whole buffer");
}

TEST(CompressedUpdateObject, InflationStopsAtTheCeiling) {
    std::vector<uint8_t> huge(MAX_INFLATED_BODY + 1, 0);
    auto body = ByteWriter().u32(16).bytes(zlib_compress(huge, 9)).take();
    for (uint16_t op : {0x1F6, 0x2FB}) {
        auto e = server_message_decode(op, body);
        ASSERT_FALSE(e);
        EXPECT_EQ(e.error().message, "inflated body exceeds 4194304 bytes");
    }
}

}  // namespace
}  // namespace korvath::protocol

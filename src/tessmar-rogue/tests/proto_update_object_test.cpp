#include "tessmar/rogue/proto/update_object.hpp"

#include <gtest/gtest.h>

#include "korvath/protocol/messages/field_accessors.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/server_message.hpp"

namespace tessmar::rogue::proto {
namespace {

namespace kp = korvath::protocol;

std::vector<uint8_t> values_bytes(std::initializer_list<std::pair<uint16_t, uint32_t>> fields) {
    FieldValues f;
    for (auto [i, v] : fields) update_fields_set(f, i, v);
    std::vector<uint8_t> out;
    update_values_write(f, out);
    return out;
}

std::vector<kp::UpdateBlock> decode(const WorldPacket& p) {
    EXPECT_EQ(p.opcode, kp::SMSG_UPDATE_OBJECT);
    auto m = kp::server_message_decode(p.opcode, p.body);
    EXPECT_TRUE(m.has_value()) << (m ? "" : m.error().message);
    if (!m || !m->holds<kp::UpdateObject>()) return {};
    return m->get<kp::UpdateObject>().blocks;
}

TEST(ProtoUpdateObject, ValuesBlockLayout) {
    EXPECT_EQ(values_bytes({}), std::vector<uint8_t>{0});
    EXPECT_EQ(values_bytes({{0, 0xAABBCCDD}}),
              (std::vector<uint8_t>{1, 0x01, 0, 0, 0, 0xDD, 0xCC, 0xBB, 0xAA}));
    // Inserted out of order, written in index order under two mask words.
    EXPECT_EQ(values_bytes({{40, 7}, {6, 5}}),
              (std::vector<uint8_t>{2, 0x40, 0, 0, 0, 0x00, 0x01, 0, 0, 5, 0, 0, 0, 7, 0, 0, 0}));
}

TEST(ProtoUpdateObject, SixtyFourBitFieldSplitsIntoTwoWords) {
    FieldValues f;
    update_fields_set_u64(f, 6, 0x0000000100000002ull);
    EXPECT_EQ(f.values, (std::map<uint16_t, uint32_t>{{6, 2}, {7, 1}}));
    update_fields_set(f, 6, 9);  // replaces
    EXPECT_EQ(f.values.at(6), 9u);
}

TEST(ProtoUpdateObject, AnIndexPastEveryObjectTypeIsABug) {
    FieldValues f;
    const auto past = static_cast<uint16_t>(kp::OBJECT_TYPE_FIELD_COUNTS[4]);
    EXPECT_DEATH(update_fields_set(f, past, 1), "beyond the last field");
    EXPECT_DEATH(update_fields_set_u64(f, static_cast<uint16_t>(past - 1), 1), "beyond the last field");
}

TEST(ProtoUpdateObject, EmptyBatchAndEmptyOutOfRange) {
    UpdateBatch batch;
    update_out_of_range(batch, {});
    EXPECT_EQ(batch.count, 0u);
    EXPECT_TRUE(batch.body.empty());
    auto p = update_batch_finish(batch);
    EXPECT_EQ(p.body, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
    EXPECT_TRUE(decode(p).empty());
}

TEST(ProtoUpdateObject, EveryBlockRoundTripsThroughTheClientDecoder) {
    const Guid hero = 0x0000000000000042ull;
    const Guid creature = 0xF130000300000007ull;
    const Guid chest = 0xF110000500000008ull;
    const Guid item = 0x4000000000000103ull;
    const Speeds speeds{2.5f, 7.0f, 4.5f, 4.722222f, 2.5f, 3.14159265f};

    namespace index = kp::field_index;
    FieldValues unit;
    update_fields_set_u64(unit, index::OBJECT_GUID, creature);
    update_fields_set(unit, index::UNIT_HEALTH, 150);
    update_fields_set(unit, index::UNIT_DISPLAY_ID, 1234);
    FieldValues object;
    update_fields_set(object, index::OBJECT_ENTRY, 77);
    FieldValues item_fields;
    update_fields_set_u64(item_fields, index::ITEM_OWNER, hero);

    UpdateBatch batch;
    update_create_unit(batch, creature, 3, 0x01, {1.5f, -2.0f, 30.25f}, speeds, 0.75f, unit);
    update_create_gameobject(batch, chest, 5, {4, 5, 6}, 1.0f, object);
    update_create_item(batch, item, item_fields);
    update_values_block(batch, hero, object);
    const std::vector<Guid> gone{creature, 0, chest};
    update_out_of_range(batch, gone);
    ASSERT_EQ(batch.count, 5u);

    auto blocks = decode(update_batch_finish(batch));
    ASSERT_EQ(blocks.size(), 5u);

    const auto& c = std::get<kp::UpdateCreate>(blocks[0]);
    EXPECT_EQ(c.guid, creature);
    EXPECT_EQ(c.object_type, 3);
    ASSERT_TRUE(c.movement.position);
    EXPECT_EQ(*c.movement.position, (kp::PositionOrientation{1.5f, -2.0f, 30.25f, 0.75f}));
    EXPECT_EQ(c.movement.movement_flags, 0u);
    EXPECT_EQ(c.movement.speeds, speeds);
    EXPECT_EQ(kp::fields_unit_health(c.fields), 150u);
    EXPECT_EQ(kp::fields_unit_display_id(c.fields), 1234u);
    EXPECT_EQ(kp::fields_u64(c.fields, index::OBJECT_GUID), creature);

    const auto& g = std::get<kp::UpdateCreate>(blocks[1]);
    EXPECT_EQ(g.guid, chest);
    EXPECT_EQ(g.object_type, 5);
    EXPECT_EQ(*g.movement.position, (kp::PositionOrientation{4, 5, 6, 1.0f}));
    EXPECT_FALSE(g.movement.speeds);
    EXPECT_EQ(kp::fields_object_entry(g.fields), 77u);

    const auto& i = std::get<kp::UpdateCreate>(blocks[2]);
    EXPECT_EQ(i.guid, item);
    EXPECT_EQ(i.object_type, 1);
    EXPECT_FALSE(i.movement.position);
    EXPECT_EQ(kp::fields_item_owner(i.fields), hero);

    const auto& v = std::get<kp::UpdateValues>(blocks[3]);
    EXPECT_EQ(v.guid, hero);
    EXPECT_EQ(kp::fields_object_entry(v.fields), 77u);

    EXPECT_EQ(std::get<kp::UpdateOutOfRange>(blocks[4]).guids, gone);
}

TEST(ProtoUpdateObject, WidestObjectRoundTrips) {
    // The highest field of the widest object type fits the client's mask limit.
    const uint16_t last = static_cast<uint16_t>(kp::OBJECT_TYPE_FIELD_COUNTS[4] - 1);
    FieldValues f;
    update_fields_set(f, last, 99);
    UpdateBatch batch;
    update_values_block(batch, 1, f);
    auto blocks = decode(update_batch_finish(batch));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(kp::fields_zero(std::get<kp::UpdateValues>(blocks[0]).fields, last), 99u);
}

}  // namespace
}  // namespace tessmar::rogue::proto

#include "korvath/m2/header_arrays.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::m2 {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> sequences(std::initializer_list<std::tuple<uint16_t, uint32_t, uint32_t>> rows) {
    ByteWriter b;
    for (auto [id, start, end] : rows) b.bytes(testing::m2_sequence_record(id, start, end));
    return b.take();
}

TEST(M2HeaderArrays, RecordsInsideTheFileNeverTrustTheStoredCount) {
    struct Case {
        uint64_t size;
        M2ArrayRef list;
        uint64_t stride, need, expected;
    };
    const Case cases[] = {
        {100, {3, 10}, 20, 20, 3},                   // all inside
        {100, {9, 10}, 20, 20, 4},                   // lying count: 10, 30, 50, 70 fit
        {89, {9, 10}, 20, 20, 3},                    // the fourth record is cut
        {89, {9, 10}, 20, 10, 4},                    // ... but its first half lies inside
        {100, {0, 10}, 20, 20, 0},                   // empty list
        {100, {1, 100}, 20, 20, 0},                  // offset at the end
        {100, {1, 101}, 20, 0, 0},                   // offset past the end
        {100, {0xFFFFFFFF, 0}, 4, 4, 25},            // absurd count
        {100, {0xFFFFFFFF, 0xFFFFFFFF}, 108, 108, 0},  // absurd count and offset
    };
    for (const auto& c : cases) {
        const M2Records r = m2_records_inside(c.size, c.list, c.stride, c.need);
        EXPECT_EQ(r.count, c.expected) << c.size << " " << c.list.count << " " << c.list.offset;
        if (c.expected > 0) {
            EXPECT_EQ(r.at(0), c.list.offset);
            EXPECT_EQ(r.at(c.expected - 1), c.list.offset + c.stride * (c.expected - 1));
        }
        EXPECT_FALSE(r.at(c.expected));
    }
}

TEST(M2HeaderArrays, HeaderPairOutsideTheFileMeansNoList) {
    M2Writer w;
    w.array(0x1C, 1, sequences({{4, 10, 20}}));
    auto bytes = w.bytes();
    const std::span<const uint8_t> all(bytes);
    ASSERT_TRUE(m2_header_array(all, M2Array::Sequences));
    EXPECT_EQ(m2_header_array(all, M2Array::Sequences)->count, 1u);
    // 35 bytes cut the pair at 0x1C..0x24.
    EXPECT_FALSE(m2_header_array(all.first(35), M2Array::Sequences));
    EXPECT_EQ(m2_records(all.first(35), M2Array::Sequences).count, 0u);
    EXPECT_FALSE(m2_sequence(all.first(35), 0));
    EXPECT_TRUE(m2_header_array(all.first(36), M2Array::Sequences));
    EXPECT_FALSE(m2_header_array(all.first(0x140), M2Array::ParticleEmitters));
    EXPECT_TRUE(m2_header_array(all.first(0x144), M2Array::ParticleEmitters));
    EXPECT_FALSE(m2_header_array({}, M2Array::GlobalSequences));
}

TEST(M2HeaderArrays, SequencesByIndexAndByAnimation) {
    M2Writer w;
    auto rows = sequences({{4, 10, 20}, {7, 100, 300}, {7, 400, 500}});
    rows[68 + 16] = 0x21;  // flags of the second
    const uint32_t at = w.blob(rows);
    w.set_array(0x1C, 3, at);
    const auto bytes = w.bytes();
    auto s = m2_sequence(bytes, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->index, 1u);
    EXPECT_EQ(s->at, at + 68u);
    EXPECT_EQ(s->id, 7);
    EXPECT_EQ(s->start, 100u);
    EXPECT_EQ(s->end, 300u);
    EXPECT_EQ(s->flags, 0x21u);
    EXPECT_FALSE(m2_sequence(bytes, 3));
    auto found = m2_find_sequence(bytes, 7);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->index, 1u);
    EXPECT_FALSE(m2_find_sequence(bytes, 5));

    // A count past the file reads what lies inside; a cut record is not read.
    M2Writer lying;
    lying.set_array(0x1C, 0xFFFFFFFF, lying.blob(rows));
    auto cut = lying.bytes();
    cut.resize(cut.size() - 1);
    EXPECT_TRUE(m2_sequence(cut, 1));
    EXPECT_FALSE(m2_sequence(cut, 2));
    EXPECT_FALSE(m2_find_sequence(cut, 0));  // the zeros past the records are never read
    auto last = m2_find_sequence(cut, 7);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->start, 100u);

    // Any list, such as one a caller names.
    EXPECT_EQ(m2_sequence(bytes, M2ArrayRef{3, at + 68}, 1)->start, 400u);
    EXPECT_FALSE(m2_sequence(bytes, M2ArrayRef{3, at + 68}, 2));
}

TEST(M2HeaderArrays, LookupGlobalSequencesAndBones) {
    M2Writer w;
    w.array(0x24, 2, std::vector<uint8_t>{5, 0, 0xFF, 0xFF});
    w.array(0x14, 2, std::vector<uint8_t>{0xE8, 3, 0, 0, 0, 0, 0, 0});
    w.array(0x34, 2, std::vector<uint8_t>(2 * 108 - 12, 0));  // the last record loses its pivot
    const auto bytes = w.bytes();
    EXPECT_EQ(m2_sequence_lookup(bytes, 0), 5);
    EXPECT_EQ(m2_sequence_lookup(bytes, 1), 0xFFFF);
    EXPECT_FALSE(m2_sequence_lookup(bytes, 2));
    EXPECT_EQ(m2_global_sequence(bytes, 0), 1000u);
    EXPECT_EQ(m2_global_sequence(bytes, 1), 0u);  // stored as 0: the caller decides
    EXPECT_FALSE(m2_global_sequence(bytes, 2));
    const auto bones_at = m2_header_array(bytes, M2Array::Bones)->offset;
    EXPECT_EQ(m2_bone_record(bytes, 0), bones_at);
    EXPECT_FALSE(m2_bone_record(bytes, 1));  // cut by the end of the file
    EXPECT_EQ(m2_records(bytes, M2Array::Bones, 96).at(1), bones_at + 108u);
    EXPECT_EQ(m2_records(bytes, M2Array::Bones, 97).count, 1u);
}

TEST(M2HeaderArrays, EventsWithTheirTimestamps) {
    M2Writer w;
    const uint32_t times = w.blob(std::vector<uint8_t>{10, 0, 0, 0, 20, 0, 0, 0});
    ByteWriter e;
    e.tag("$CCH").u32(9).u32(0x0003FFFE).f32(1).f32(2).f32(3).zeros(12).u32(2).u32(times);
    e.tag("$WTB").u32(0).u32(1).zeros(12).zeros(12).u32(5).u32(times);  // lying count
    e.tag("$WTT").u32(0).u32(1).zeros(12).zeros(12).u32(1).u32(0xFFFFFFF0);
    w.array(0x114, 3, e.data());
    const auto bytes = w.bytes();
    auto first = m2_event(bytes, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data, 9u);
    EXPECT_EQ(first->bone, 0x0003FFFEu);
    EXPECT_EQ(first->position, (Vec3{1, 2, 3}));
    EXPECT_EQ(m2_event_times(bytes, *first), (std::vector<uint32_t>{10, 20}));
    // The five timestamps run into the event records behind them: all five lie in the file.
    EXPECT_EQ(m2_event_times(bytes, *m2_event(bytes, 1)).size(), 5u);
    EXPECT_TRUE(m2_event_times(bytes, *m2_event(bytes, 2)).empty());
    EXPECT_FALSE(m2_event(bytes, 3));
    // Cut inside the last record: two events remain, and the timestamps still fit.
    const std::span<const uint8_t> cut(bytes.data(), bytes.size() - 1);
    EXPECT_TRUE(m2_event(cut, 1));
    EXPECT_FALSE(m2_event(cut, 2));
    EXPECT_EQ(m2_event_times(cut, *first).size(), 2u);
    // A record read from other bytes is checked against the bytes given.
    EXPECT_TRUE(m2_event_times(std::span(bytes).first(times + 4), *first).size() == 1u);
}

}  // namespace
}  // namespace korvath::m2

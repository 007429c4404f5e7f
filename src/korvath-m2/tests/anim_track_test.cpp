#include <gtest/gtest.h>

#include "korvath/m2/anim_track.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::m2 {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

TEST(M2TrackRead, HeaderThatDoesNotFitGivesTheEmptyTrack) {
    M2Writer w;
    auto h = w.track_f32({0, 10}, {1, 2}, 3, 7);
    const uint32_t at = w.blob(h);
    auto bytes = w.bytes();
    EXPECT_EQ(m2_track_read_fixed16(bytes, at).keys.size(), 2u);
    bytes.resize(at + 27);
    auto t = m2_track_read_fixed16(bytes, at);
    EXPECT_EQ(t.interpolation, 0);
    EXPECT_EQ(t.global_sequence, 0);
    EXPECT_TRUE(t.keys.empty());
    EXPECT_TRUE(m2_track_read_vec3(bytes, 0xFFFFFFFFFFFFFFF0ull).keys.empty());
}

TEST(M2TrackRead, KeysStopAtTheShorterArrayOrTheEndOfTheFile) {
    M2Writer w;
    ByteWriter values;
    for (int16_t v : {32767, -32767, 16384}) values.i16(v);
    auto h = w.track(2, 5, {{0, 1}, {2, 2}, {3, 3}, {4, 4}}, {0, 10, 20, 30, 40}, values.data());
    ByteWriter header;
    header.bytes(h);
    header.patch_u32(20, 3);  // value count 3 against 5 timestamps
    const uint32_t at = w.blob(header.data());
    auto bytes = w.bytes();
    auto t = m2_track_read_fixed16(bytes, at);
    EXPECT_EQ(t.interpolation, 2);
    EXPECT_EQ(t.global_sequence, 5);
    ASSERT_EQ(t.keys.size(), 3u);
    EXPECT_FLOAT_EQ(t.keys[0].value, 1.0f);
    EXPECT_FLOAT_EQ(t.keys[1].value, -1.0f);
    EXPECT_NEAR(t.keys[2].value, 0.50002f, 1e-5);
    EXPECT_EQ(t.keys[2].time, 20u);
    EXPECT_EQ(t.ranges.size(), 4u);

    // The range array's last pair past the end: 3 ranges. The header goes last and its range
    // array starts 24 bytes before the end of the file.
    ByteWriter cut;
    cut.bytes(h);
    const size_t header_at = (w.size() + 3) & ~size_t{3};
    cut.patch_u32(8, static_cast<uint32_t>(header_at + 28 - 24));
    EXPECT_EQ(w.blob(cut.data()), header_at);
    EXPECT_EQ(m2_track_read_fixed16(w.bytes(), header_at).ranges.size(), 3u);
}

TEST(M2TrackRead, ValueArrayCutByTheEndOfTheFile) {
    M2Writer w(256, 0);
    ByteWriter values;
    values.f32(1).f32(2).f32(3).f32(4).f32(5).f32(6);
    // Value array last, so cutting the file cuts it after the second three-component value.
    ByteWriter times;
    times.u32(0).u32(1).u32(2);
    const uint32_t time_at = w.blob(times.data());
    ByteWriter h;
    h.u16(1).u16(0xFFFF).u32(0).u32(0).u32(3).u32(time_at).u32(3).u32(0);
    const uint32_t header_at = w.blob(h.data());
    const uint32_t value_at = w.blob(values.data());
    auto bytes = w.bytes();
    bytes[header_at + 24] = static_cast<uint8_t>(value_at);
    bytes.resize(value_at + 24);
    auto t = m2_track_read_vec3(bytes, header_at);
    ASSERT_EQ(t.keys.size(), 2u);
    EXPECT_EQ(t.keys[1].value, (Vec3{4, 5, 6}));
}

TEST(M2Lerp, ComponentWise) {
    EXPECT_EQ(m2_lerp_vec3({0, 2, 4}, {10, 2, 0}, 0.5f), (Vec3{5, 2, 2}));
    EXPECT_EQ(m2_weighted_sum4({1, 2, 0, 0.5f}, {1, 1, 1}, {1, 0, 0}, {9, 9, 9}, {0, 0, 2}),
              (Vec3{3, 1, 2}));
}

}  // namespace
}  // namespace korvath::m2

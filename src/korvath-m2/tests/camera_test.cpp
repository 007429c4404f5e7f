#include <gtest/gtest.h>

#include "korvath/m2/camera.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::m2 {
namespace {

using testing::ByteWriter;
using testing::M2Writer;

std::vector<uint8_t> camera(M2Writer& w, uint32_t type) {
    ByteWriter spline;
    spline.f32(1).f32(2).f32(3).zeros(24);
    ByteWriter roll;
    roll.f32(0.5f).zeros(8);
    ByteWriter c;
    c.u32(type).f32(0.9f).f32(100).f32(0.1f);
    c.bytes(w.track(1, 0xFFFF, {}, {0}, spline.data())).f32(10).f32(20).f32(30);
    c.bytes(w.empty_track()).f32(0).f32(0).f32(1);
    c.bytes(w.track(1, 0xFFFF, {}, {0}, roll.data()));
    return c.take();
}

TEST(M2Cameras, ReadsWholeRecordsOnly) {
    M2Writer w;
    ByteWriter records;
    records.bytes(camera(w, 0)).bytes(camera(w, 1)).bytes(camera(w, 2));
    const uint32_t at = w.blob(records.data());
    w.set_array(0x124, 3, at);
    auto bytes = w.bytes();
    EXPECT_EQ(m2_read_cameras(bytes).size(), 3u);
    bytes.resize(bytes.size() - 1);
    auto cams = m2_read_cameras(bytes);
    ASSERT_EQ(cams.size(), 2u);
    EXPECT_EQ(cams[1].camera_type, 1u);
    EXPECT_FLOAT_EQ(cams[0].params[1], 100);
    EXPECT_EQ(cams[0].position_base, (Vec3{10, 20, 30}));
    ASSERT_EQ(cams[0].position_track.keys.size(), 1u);
    EXPECT_EQ(cams[0].position_track.keys[0].value.value, (Vec3{1, 2, 3}));
    EXPECT_TRUE(cams[0].target_track.keys.empty());
    ASSERT_EQ(cams[0].roll_track.keys.size(), 1u);
    EXPECT_FLOAT_EQ(cams[0].roll_track.keys[0].value.value, 0.5f);

    std::vector<uint8_t> short_file(299, 0);
    EXPECT_TRUE(m2_read_cameras(short_file).empty());
}

TEST(M2Cameras, LookupAndBlendOverridesNeedTheirHeaderFields) {
    M2Writer w;
    w.array(0x12C, 3, std::vector<uint8_t>{1, 0, 2, 0, 3, 0});
    w.array(0x144, 2, std::vector<uint8_t>{5, 0, 6, 0});
    auto bytes = w.bytes();
    EXPECT_EQ(m2_read_camera_lookup(bytes), (std::vector<uint16_t>{1, 2, 3}));
    EXPECT_EQ(m2_read_blend_overrides(bytes), (std::vector<uint16_t>{5, 6}));
    bytes.resize(bytes.size() - 1);  // the last override is cut
    EXPECT_EQ(m2_read_blend_overrides(bytes), (std::vector<uint16_t>{5}));
    std::vector<uint8_t> short_file(bytes.begin(), bytes.begin() + 331);
    EXPECT_TRUE(m2_read_blend_overrides(short_file).empty());
    std::vector<uint8_t> shorter(bytes.begin(), bytes.begin() + 307);
    EXPECT_TRUE(m2_read_camera_lookup(shorter).empty());
}

}  // namespace
}  // namespace korvath::m2

#include "korvath/formats/models/model_files.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;

TEST(ModelFiles, ModelPathsBecomeM2) {
    EXPECT_EQ(model_path_to_m2("Creature\\Wolf\\Wolf.MDX"), "creature\\wolf\\wolf.m2");
    EXPECT_EQ(model_path_to_m2("a.mdl"), "a.m2");
    EXPECT_EQ(model_path_to_m2("Thing.mdl2"), "thing.mdl2");
    EXPECT_EQ(model_path_to_m2(".mdx"), ".m2");
}

m2::M2Camera camera(std::vector<m2::Vec3> positions, std::vector<float> rolls) {
    m2::M2Camera c;
    c.camera_type = 7;
    c.params = {0.7f, 100.0f, 0.1f};
    c.position_base = {1, 1, 1};
    for (size_t i = 0; i < positions.size(); ++i) c.position_track.keys.push_back({uint32_t(i), {positions[i], {}, {}}});
    c.target_track.keys.push_back({0, {{5, 5, 5}, {}, {}}});
    for (size_t i = 0; i < rolls.size(); ++i) c.roll_track.keys.push_back({uint32_t(i), {rolls[i], 0, 0}});
    return c;
}

TEST(ModelFiles, CameraRecordsKeepAnAnimatedCopyOnlyWhenATrackChanges) {
    const std::vector<m2::M2Camera> cameras = {camera({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0.0f, 0.5f}),
                                               camera({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, {0.0f, 0.0f}),
                                               camera({}, {NAN, NAN})};
    const auto r = camera_record_reduce(cameras);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NE(r[0].animated, nullptr);
    EXPECT_EQ(r[1].animated, nullptr);
    EXPECT_NE(r[2].animated, nullptr);  // NaN never equals
    EXPECT_EQ(r[0].kind, 7u);
    EXPECT_EQ(r[0].position, (std::array<float, 3>{2, 3, 4}));
    EXPECT_EQ(r[0].target, (std::array<float, 3>{5, 5, 5}));
    EXPECT_EQ(r[2].position, (std::array<float, 3>{1, 1, 1}));  // no keys: the base
    EXPECT_EQ(r[0].lens[1], 100.0f);
}

// A header with one bone rotated half a turn about x and a light on it.
std::vector<uint8_t> light_model(uint32_t colour_offset) {
    ByteWriter w;
    w.tag("MD20").u32(256).zeros(292 - 8);
    const size_t quat_at = w.size();
    w.f32(1).f32(0).f32(0).f32(0);  // 180 degrees about x
    const size_t bone_at = w.size();
    w.i32(0).u32(0).i16(-1).u16(0).zeros(48).u32(1).u32(static_cast<uint32_t>(quat_at)).zeros(40);
    const size_t light_at = w.size();
    ByteWriter l;
    l.u16(1).i16(0).f32(1).f32(2).f32(3);
    l.zeros(20).u32(1).u32(colour_offset);  // ambient colour track at 16
    l.zeros(212 - l.size());
    w.bytes(l.data());
    auto bytes = w.take();
    auto put = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i)); };
    put(52, 1);
    put(56, static_cast<uint32_t>(bone_at));
    put(284, 1);
    put(288, static_cast<uint32_t>(light_at));
    return bytes;
}

TEST(ModelFiles, LightsReadDefaultsAndBoneDirection) {
    const auto lights = model_lights_read(light_model(0xFFFFFF));
    ASSERT_EQ(lights.size(), 1u);
    const auto& l = lights[0];
    EXPECT_EQ(l.position, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(l.ambient_colour, (std::array<float, 3>{1, 1, 1}));  // past the file
    EXPECT_EQ(l.diffuse_intensity, 1.0f);
    EXPECT_EQ(l.type_word, 0x00000001u);
    EXPECT_NEAR(l.direction[2], -1.0f, 1e-6f);
    EXPECT_TRUE(model_lights_read(std::vector<uint8_t>(291, 0)).empty());

    // A bone that is its own parent under a huge bone count ends the walk quickly.
    auto cycle = light_model(0xFFFFFF);
    cycle[52] = cycle[53] = cycle[54] = cycle[55] = 0xFF;
    const size_t bone_at = 292 + 16;
    cycle[bone_at + 8] = 0;
    cycle[bone_at + 9] = 0;
    EXPECT_EQ(model_lights_read(cycle).size(), 1u);
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/models/records.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_model.hpp"
#include "korvath/testing/m2/m2_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;

std::vector<uint8_t> light_entry(uint8_t type, std::array<uint8_t, 4> bgra, float x) {
    ByteWriter e;
    e.u8(type).u8(1).zeros(2);
    for (uint8_t c : bgra) e.u8(c);
    e.f32(x).f32(2).f32(3).f32(0.75f).zeros(16).f32(4).f32(9);
    return e.take();
}

std::vector<uint8_t> root_with_molt(std::string_view tag, uint32_t size, int entries, size_t cut = 0) {
    ByteWriter f;
    f.str("REVM").u32(4).u32(17);
    f.str(tag).u32(size);
    for (int i = 0; i < entries; ++i) f.bytes(light_entry(uint8_t(i), {0x10, 0x20, 0x30, 0xFF}, float(i)));
    auto bytes = f.take();
    bytes.resize(bytes.size() - cut);
    return bytes;
}

TEST(ModelRecords, WmoLights) {
    const auto lights = wmo_read_lights(root_with_molt("TLOM", 100, 2));
    ASSERT_EQ(lights.size(), 2u);
    EXPECT_EQ(lights[1].light_type, 1);
    EXPECT_TRUE(lights[1].use_attenuation);
    EXPECT_EQ(lights[0].colour, (std::array<float, 3>{0x30 / 255.0f, 0x20 / 255.0f, 0x10 / 255.0f}));
    EXPECT_EQ(lights[1].position, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(lights[0].intensity, 0.75f);
    EXPECT_EQ(lights[0].attenuation_start, 4.0f);
    EXPECT_EQ(lights[0].attenuation_end, 9.0f);

    EXPECT_EQ(wmo_read_lights(root_with_molt("MOLT", 48, 1)).size(), 1u);  // the tag as written
    EXPECT_TRUE(wmo_read_lights(root_with_molt("TLOM", 47, 1)).empty());
    EXPECT_TRUE(wmo_read_lights(root_with_molt("XXXX", 48, 1)).empty());
    EXPECT_EQ(wmo_read_lights(root_with_molt("TLOM", 96, 2, 1)).size(), 1u);  // the second is cut
    EXPECT_EQ(wmo_read_lights(root_with_molt("TLOM", 0xFFFFFFF0u, 1)).size(), 1u);
    EXPECT_TRUE(wmo_read_lights({}).empty());
}

// A model whose stand sequence (named by lookup entry 0) and sequence 1 have the given bounds.
std::vector<uint8_t> sized_model(std::array<float, 3> stand_max, size_t lookup_entries, float other_top = 0.5f) {
    testing::M2Model m;
    m.vertices.push_back({{3, 4, 0}});
    m.vertices.push_back({{NAN, 0, 0}});
    m.sequences = {{0, 0, 0, 0, {0, 0, 0}, {0, 0, 0}}, {1, 0, 0, 0, {0, 0, 0}, stand_max}, {2, 0, 0, 0, {0, 0, 0}, {0, 0, other_top}}};
    m.sequence_lookup.assign(lookup_entries, 2);
    if (!m.sequence_lookup.empty()) m.sequence_lookup[0] = 1;
    m.bounds_radius = 7;
    return testing::m2_model_bytes(m);
}

TEST(ModelRecords, M2Metrics) {
    auto m = m2_model_metrics(sized_model({2, 0, 1.5f}, 43));
    ASSERT_TRUE(m) << fmt::format("{:#}", m.error());
    EXPECT_EQ(m->sphere_radius, 7.0f);
    EXPECT_EQ(m->vertex_radius, 5.0f);  // the NaN vertex is passed over
    EXPECT_FLOAT_EQ(m->scale_figure, 1.0f);
    EXPECT_EQ(m->height, 1.5f);
    EXPECT_EQ(m->lowering, 1.0f);  // 1.5 over sequence 2's 0.5
    EXPECT_FALSE(m->attachment_z);

    EXPECT_EQ(m2_model_metrics(sized_model({2, 0, 1.5f}, 42))->lowering, 0.0f);
    EXPECT_EQ(m2_model_metrics(sized_model({2, 0, 1.5f}, 43, 3.0f))->lowering, 0.0f);
    m = m2_model_metrics(sized_model({0, 0, -1}, 1));
    EXPECT_EQ(m->scale_figure, 1.2f);
    EXPECT_EQ(m->height, 0.0f);
    // Without a lookup the stand is sequence 0, whose bounds are all 0.
    EXPECT_EQ(m2_model_metrics(sized_model({2, 0, 1.5f}, 0))->scale_figure, 1.2f);

    // Without sequences the model's box gives the extents.
    testing::M2Model plain;
    plain.bounds_min = {-4, 0, 0};
    plain.bounds_max = {4, 0, 2};
    m = m2_model_metrics(testing::m2_model_bytes(plain));
    EXPECT_FLOAT_EQ(m->scale_figure, 2.0f);
    EXPECT_EQ(m->height, 2.0f);

    auto bad = m2_model_metrics(std::vector<uint8_t>(10, 0));
    ASSERT_FALSE(bad);
    EXPECT_EQ(fmt::format("{:#}", bad.error()), "parsing M2: not an MD20 model");
}

TEST(ModelRecords, PortraitCameraAndCameras) {
    testing::M2Writer w;
    ByteWriter cam;
    cam.u32(1).f32(0.9f).f32(100).f32(0.5f);
    cam.bytes(w.empty_track()).f32(1).f32(2).f32(3);
    cam.bytes(w.empty_track()).f32(4).f32(5).f32(6);
    cam.bytes(w.empty_track());
    EXPECT_FALSE(m2_portrait_camera(w.bytes()));  // no camera lookup
    w.array(0x124, 1, cam.data());
    ByteWriter lookup;
    lookup.u16(0);
    w.array(0x12C, 1, lookup.data());
    const auto pose = m2_portrait_camera(w.bytes());
    ASSERT_TRUE(pose);
    EXPECT_EQ(pose->kind, 1u);
    EXPECT_EQ(pose->position, (std::array<float, 3>{1, 2, 3}));
    EXPECT_EQ(pose->target, (std::array<float, 3>{4, 5, 6}));
    EXPECT_EQ(pose->roll, 0.0f);
    EXPECT_EQ(m2_cameras(w.bytes()).size(), 1u);
    lookup = {};
    lookup.u16(3);
    w.array(0x12C, 1, lookup.data());
    EXPECT_FALSE(m2_portrait_camera(w.bytes()));  // names a camera that does not exist
}

TEST(ModelRecords, Step4_12_32) {
    const std::pair<float, float> cases[] = {{-1, 4}, {4, 4}, {4.5f, 12}, {12, 12}, {12.5f, 32}, {NAN, 32}};
    for (auto [x, want] : cases) EXPECT_EQ(step_4_12_32(x), want) << x;
}

}  // namespace
}  // namespace korvath::formats

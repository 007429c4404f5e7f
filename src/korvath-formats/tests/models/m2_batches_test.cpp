#include "korvath/formats/models/m2_batches.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/byte_writer.hpp"

namespace korvath::formats {
namespace {

m2::M2Vertex vertex(std::array<uint8_t, 4> weights, std::array<uint8_t, 4> bones) {
    m2::M2Vertex v;
    v.bone_weights = weights;
    v.bone_indices = bones;
    return v;
}

TEST(M2Batches, WeightsAndBonesKeepOneValuePerIndex) {
    const std::vector<m2::M2Vertex> vertices = {vertex({255, 0, 0, 0}, {3, 0, 0, 0}),
                                                vertex({128, 128, 0, 0}, {1, 2, 0, 0}),
                                                vertex({0, 0, 0, 0}, {9, 9, 9, 9})};
    const std::vector<uint32_t> indices = {0, 1, 2, 7};
    const auto w = batch_vertex_weights(indices, vertices);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(w[0], (std::array<float, 4>{1, 0, 0, 0}));
    EXPECT_EQ(w[1], (std::array<float, 4>{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(w[2], (std::array<float, 4>{1, 0, 0, 0}));
    EXPECT_EQ(w[3], (std::array<float, 4>{1, 0, 0, 0}));  // outside the vertex list
    const auto b = batch_vertex_bones(indices, vertices);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1], (std::array<uint16_t, 4>{1, 2, 0, 0}));
    EXPECT_EQ(b[3], (std::array<uint16_t, 4>{0, 0, 0, 0}));
}

TEST(M2Batches, WindowsAndTracks) {
    testing::ByteWriter f;
    f.zeros(16);
    for (uint32_t i = 0; i < 3; ++i) f.u16(static_cast<uint16_t>(10 + i)).u16(0).u32(1000 * i).u32(1000 * i + 500).u32(0).u32(i == 1 ? 1 : 0).zeros(48);
    auto bytes = f.take();
    bytes.resize(16 + 68 * 2 + 30);  // the third record is cut
    const auto windows = batch_sequence_windows(bytes, 3, 16);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1].animation_id, 11);
    EXPECT_EQ(windows[1].loop, 0);
    EXPECT_EQ(windows[0].end, 500u);

    m2::M2AnimTrack<float> alpha;
    alpha.interpolation = 1;
    alpha.global_sequence = 0xFFFF;
    alpha.keys = {{0, 0.0f}, {500, 1.0f}};
    const auto pairs = batch_alpha_track_pairs(&alpha, nullptr, {}, windows);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_TRUE(pairs[0].alpha);
    EXPECT_FALSE(pairs[0].transparency);
    EXPECT_FALSE(pairs[1].transparency);

    m2::M2AnimTrack<m2::Vec3> colour;
    colour.interpolation = 1;
    colour.global_sequence = 0xFFFF;
    colour.keys = {{0, {1, 0, 0}}, {500, {0, 1, 0}}};
    const auto colours = batch_colour_tracks(colour, {}, windows);
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_TRUE(colours[0]);
}

}  // namespace
}  // namespace korvath::formats

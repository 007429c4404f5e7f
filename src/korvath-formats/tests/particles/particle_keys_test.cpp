#include "korvath/formats/particles/particle_keys.hpp"
#include "korvath/formats/particles/particle_spline.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

ParticleKeyData keys_with(float middle_time) {
    ParticleKeyData k;
    k.middle_time = middle_time;
    k.colours = {{{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}}};
    k.sizes = {0.0f, 10.0f, 20.0f};
    k.head_lifespan_cells = CellRange::from_cells(0, 3);
    k.head_decay_cells = CellRange::from_cells(5, 2);
    k.tail_lifespan_cells = CellRange::from_cells(0, 0);
    k.tail_decay_cells = CellRange::from_cells(0, 0);
    return k;
}

TEST(ParticleKeys, HalvesAndCompressedFraction) {
    const auto k = keys_with(0.5f);
    auto s = particle_keys_at(k, 0.0f);
    EXPECT_FLOAT_EQ(s.colour[0], 0.005f);  // never exactly the start key
    EXPECT_FLOAT_EQ(s.size, 0.05f);
    EXPECT_EQ(s.head_cell, 0);
    s = particle_keys_at(k, 0.5f);  // still the first half, at its end
    EXPECT_FLOAT_EQ(s.size, 9.95f);
    EXPECT_EQ(s.head_cell, 3);
    s = particle_keys_at(k, 0.75f);  // second half, f = 0.5
    EXPECT_FLOAT_EQ(s.size, 15.0f);
    // Middle time 2 counts as 1: everything is the first half.
    EXPECT_FLOAT_EQ(particle_keys_at(keys_with(2.0f), 1.0f).size, 9.95f);
    // Middle time 0 counts as 0.001.
    EXPECT_NEAR(particle_keys_at(keys_with(0.0f), 0.0005f).size, 5.0f, 1e-3f);
}

TEST(ParticleKeys, CellRangesWalkInEitherDirectionAndWrap) {
    const CellRange reverse = CellRange::from_cells(5, 2);
    EXPECT_EQ(reverse.base, 6);
    EXPECT_EQ(reverse.span, -4);
    const CellRange forward = CellRange::from_cells(2, 5);
    EXPECT_EQ(forward.base, 2);
    EXPECT_EQ(forward.span, 4);

    auto k = keys_with(0.5f);  // second half walks 5, 4, 3, 2
    uint16_t seen[4];
    const float ts[4] = {0.51f, 0.63f, 0.76f, 0.99f};
    for (int i = 0; i < 4; ++i) seen[i] = particle_keys_at(k, ts[i]).head_cell;
    EXPECT_EQ(seen[0], 5);
    EXPECT_EQ(seen[1], 4);
    EXPECT_EQ(seen[2], 3);
    EXPECT_EQ(seen[3], 2);

    k.lifespan_repeat = 0.0f;  // always the base cell
    EXPECT_EQ(particle_keys_at(k, 0.4f).head_cell, 0);
    k.lifespan_repeat = 2.0f;  // the range walked twice: w = 0.5 gives a = 0.0 -> cell 0
    EXPECT_EQ(particle_keys_at(k, 0.2487f).head_cell, 3);
    EXPECT_EQ(particle_keys_at(k, 0.26f).head_cell, 0);

    k.head_lifespan_cells = CellRange::from_cells(255, 260);  // 256 and above wrap
    k.lifespan_repeat = 1.0f;
    EXPECT_EQ(particle_keys_at(k, 0.25f).head_cell, (255 + 3) & 0xFF);
}

TEST(ParticleSpline, BuildRefusesBadCountsAndWalksByArcLength) {
    std::vector<Vec3f> pts(7);
    for (size_t i = 0; i < 7; ++i) pts[i] = {static_cast<float>(i), 0, 0};
    EXPECT_FALSE(particle_spline_build(std::span(pts).first(3)));
    EXPECT_FALSE(particle_spline_build(std::span(pts).first(5)));
    EXPECT_FALSE(particle_spline_build(std::span(pts).first(6)));
    auto one = particle_spline_build(std::span(pts).first(4));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->lengths.size(), 2u);

    // Two straight segments of length 3 each: half way lies at x = 3.
    auto two = particle_spline_build(pts);
    ASSERT_TRUE(two);
    ASSERT_EQ(two->lengths.size(), 3u);
    EXPECT_FLOAT_EQ(two->lengths[1], 0.5f);
    EXPECT_FLOAT_EQ(two->lengths[2], 1.0f);
    EXPECT_NEAR(particle_spline_point(*two, 0.5f)[0], 3.0f, 1e-5f);
    EXPECT_EQ(particle_spline_point(*two, 1.0f), pts.back());
    EXPECT_EQ(particle_spline_point(*two, -1.0f), pts.front());
    const Vec3f t0 = particle_spline_tangent(*two, 0.0f);
    EXPECT_FLOAT_EQ(t0[0], 3.0f * (pts[1][0] - pts[0][0]));
}

TEST(ParticleSpline, ZeroLengthPathAnswersTheEnds) {
    std::vector<Vec3f> pts(4, Vec3f{1, 2, 3});
    pts.back() = {1, 2, 3};
    auto s = particle_spline_build(pts);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->lengths, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(particle_spline_point(*s, 0.3f), pts.back());
    EXPECT_EQ(particle_spline_point(*s, 0.0f), pts.front());
}

}  // namespace
}  // namespace korvath::formats

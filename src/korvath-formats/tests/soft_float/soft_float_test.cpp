#include "korvath/formats/soft_float/soft_float.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }

TEST(SoftFloat, AddMatchesExactSumsAndKeepsTheLargerOperandAcrossAWideGap) {
    struct Case { float a, b, want; };
    const Case cases[] = {
        {1.0f, 1.0f, 2.0f},
        {1.0f, -1.0f, 0.0f},
        {1073741824.0f, 1.0f, 1073741824.0f},  // gap 30
        {4194304.0f, 1.0f, 4194305.0f},        // gap 22: the smaller operand still counts
        {-3.0f, 1.0f, -2.0f},
        {0.0f, 5.0f, 5.0f},
        {std::numeric_limits<float>::denorm_min(), 3.5f, 3.5f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bits(soft_f32_add(c.a, c.b)), bits(c.want)) << c.a << " + " << c.b;
    }
    EXPECT_EQ(bits(soft_f32_add(1.0f, -1.0f)), 0u);  // +0, not -0
}

TEST(SoftFloat, AddTruncatesInsteadOfRounding) {
    // 1 + (1 + 2^-23) * 2^-1 needs one more bit than f32 holds: IEEE rounds up, we drop it.
    const float half_plus = std::bit_cast<float>(0x3F000001u);
    EXPECT_EQ(bits(soft_f32_add(1.0f, half_plus)), 0x3FC00000u);
}

TEST(SoftFloat, MulProductsAndZeros) {
    struct Case { float a, b, want; };
    const Case cases[] = {
        {2.0f, 3.0f, 6.0f},
        {1.5f, 1.5f, 2.25f},
        {-2.0f, 3.0f, -6.0f},
        {0.0f, 5.0f, 0.0f},
        {1e-20f, -1e-20f, 0.0f},  // below the range, +0 even with differing signs
        {std::numeric_limits<float>::denorm_min(), 3.5f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bits(soft_f32_mul(c.a, c.b)), bits(c.want)) << c.a << " * " << c.b;
    }
}

TEST(SoftFloat, ResultsLeavingTheRangeSaturateWithTheirSign) {
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(bits(soft_f32_mul(big, 4.0f)), bits(big));
    EXPECT_EQ(bits(soft_f32_mul(-big, 4.0f)), bits(-big));
    EXPECT_EQ(bits(soft_f32_mul(big, -big)), bits(-big));
    EXPECT_EQ(bits(soft_f32_add(big, big)), bits(big));
    EXPECT_EQ(bits(soft_f32_add(-big, -big)), bits(-big));
    // Cancellation down to below the smallest normal gives +0.
    const float tiny = std::numeric_limits<float>::min();
    const float tiny_up = std::bit_cast<float>(0x00800001u);
    EXPECT_EQ(bits(soft_f32_add(tiny_up, -tiny)), 0u);
}

TEST(SoftFloat, StatScaleTruncatesEachStep) {
    EXPECT_EQ(bits(soft_stat_scale(10, 150, 90.0f)), bits(std::nextafter(150.0f, 0.0f)));
    EXPECT_EQ(bits(soft_stat_scale(0, 100, 90.0f)), bits(std::nextafter(90.0f, 0.0f)));
    EXPECT_EQ(bits(soft_stat_scale(7, 0, 90.0f)), 0u);
    EXPECT_EQ(soft_f32_from_i32(16777217), 16777216.0f);
    EXPECT_EQ(soft_f32_from_i32(-5), -5.0f);
    EXPECT_EQ(soft_f32_from_i32(std::numeric_limits<int32_t>::min()), -2147483648.0f);
}

}  // namespace
}  // namespace korvath::formats

// Bitmap glyphs: pixel-centre filling, the span threshold by pixel size, dropouts and stubs.
#include <gtest/gtest.h>

#include <vector>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/mono/mono_rasterize.hpp"

namespace korvath::app::ui_text::mono {
namespace {

using engine::GlyphOutline;

// One clockwise rectangle (y up) in 26.6 units.
GlyphOutline rectangle(int64_t x_lo, int64_t y_lo, int64_t x_hi, int64_t y_hi) {
    return {{{x_lo, y_lo}, {x_lo, y_hi}, {x_hi, y_hi}, {x_hi, y_lo}}, {1, 1, 1, 1}, {3}};
}

TEST(MonoRasterize, NothingToDraw) {
    EXPECT_FALSE(mono_rasterize({}, 12));
    GlyphOutline short_flags = rectangle(0, 0, 64, 64);
    short_flags.on_curve.pop_back();
    EXPECT_FALSE(mono_rasterize(short_flags, 12));
    EXPECT_FALSE(mono_rasterize(rectangle(0, 0, 0, 64), 12));  // no width
    EXPECT_FALSE(mono_rasterize(rectangle(0, 0, 64 << 20, 64), 12));  // far too wide
}

TEST(MonoRasterize, FillsPixelCentresInsideTheOutline) {
    // 1.59375..4.5 x 0..2 px covers the centres of columns 1 to 3 (counted from x = 1); a
    // centre on the right edge is outside.
    auto bitmap = mono_rasterize(rectangle(102, 0, 288, 128), 12);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->left, 1);
    EXPECT_EQ(bitmap->top, 2);
    EXPECT_EQ(bitmap->width, 4u);
    EXPECT_EQ(bitmap->height, 2u);
    EXPECT_EQ(bitmap->pixels, (std::vector<uint8_t>{0, 1, 1, 1, 0, 1, 1, 1}));
}

// 2.484375..3.515625 px: 1.03125 wide with two pixel centres inside; one pixel up to the
// threshold of the size.
TEST(MonoRasterize, NarrowSpansSetOnePixelUpToTheThreshold) {
    struct Case {
        uint16_t pixel_size;
        std::vector<uint8_t> row;
    };
    for (const auto& c : {Case{23, {1, 1}}, Case{24, {1, 0}}}) {
        auto bitmap = mono_rasterize(rectangle(159, 0, 225, 64), c.pixel_size);
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->left, 2);
        EXPECT_EQ(bitmap->pixels, c.row) << c.pixel_size;
    }
}

// A stem 0.4 px wide between two pixel centres keeps the left pixel of each row, except at the
// rows where its edges meet (stubs); a bar 0.4 px high is kept by the column pass.
TEST(MonoRasterize, DropoutsKeepThinStemsAndBars) {
    auto stem = mono_rasterize(rectangle(51, 0, 77, 256), 12);
    ASSERT_TRUE(stem);
    ASSERT_EQ(stem->width, 2u);
    EXPECT_EQ(stem->pixels, (std::vector<uint8_t>{0, 0, 1, 0, 1, 0, 0, 0}));

    auto bar = mono_rasterize(rectangle(0, 51, 256, 77), 12);
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->height, 2u);
    EXPECT_EQ(bar->pixels, (std::vector<uint8_t>{0, 0, 0, 0, 0, 1, 1, 0}));
}

TEST(MonoRasterize, OffCurveOnlyContoursCloseThroughTheMidpoint) {
    const GlyphOutline round = {{{0, 0}, {0, 256}, {256, 256}, {256, 0}}, {0, 0, 0, 0}, {3}};
    auto bitmap = mono_rasterize(round, 12);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 4u);
    ASSERT_EQ(bitmap->height, 4u);
    // A rounded diamond through the side midpoints: the middle is filled, the corners are not.
    const auto at = [&](int col, int row) { return bitmap->pixels[(3 - row) * 4 + col]; };
    for (int c : {1, 2}) {
        for (int r : {1, 2}) EXPECT_EQ(at(c, r), 1) << c << "," << r;
    }
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) EXPECT_EQ(at(c, r), at(3 - c, 3 - r)) << c << "," << r;
    }
}

// Glyphs of the builder's font, read and scaled by the face reader, draw without faults. The
// square spans 3.125..34.375 px: every row holds columns 3 to 33, the last column stays clear.
TEST(MonoRasterize, DrawsTheReadersOutlines) {
    auto face = engine::sfnt_face_parse(korvath::testing::ttf_build(korvath::testing::ttf_sample_font()));
    ASSERT_TRUE(face);
    for (uint16_t size : {9, 12, 24, 64}) {
        for (uint16_t g : {0, 1, 3, 4}) {
            auto outline = engine::sfnt_glyph_outline(*face, g, size);
            ASSERT_TRUE(outline);
            auto bitmap = mono_rasterize(*outline, size);
            ASSERT_TRUE(bitmap) << g << " at " << size;
            EXPECT_EQ(bitmap->pixels.size(), size_t{bitmap->width} * bitmap->height);
        }
    }
    auto square = mono_rasterize(*engine::sfnt_glyph_outline(*face, korvath::testing::kTtfSampleSquare, 64), 64);
    ASSERT_TRUE(square);
    ASSERT_EQ(square->width, 32u);
    for (uint32_t r = 0; r < square->height; ++r) {
        const auto row = square->pixels.begin() + r * 32;
        EXPECT_EQ(std::count(row, row + 31, 1), 31);
        EXPECT_EQ(row[31], 0);
    }
}

}  // namespace
}  // namespace korvath::app::ui_text::mono

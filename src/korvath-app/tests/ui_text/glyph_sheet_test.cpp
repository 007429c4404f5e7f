// Shelf packing into the glyph sheet and the uploads it queues.
#include <gtest/gtest.h>

#include <vector>

#include "ui_text/engine/glyph_sheet.hpp"

namespace korvath::app::ui_text::engine {
namespace {

GlyphBitmap coverage(const std::vector<uint8_t>& bytes) { return {GlyphBitmapKind::Coverage, bytes}; }

TEST(GlyphSheet, ShelvesKeepOneTexelBetweenGlyphs) {
    GlyphSheet sheet;
    sheet.image = 77;
    const std::vector<uint8_t> ink(2048 * 2048, 9);
    auto a = glyph_sheet_pack(sheet, 10, 5, coverage(ink));
    auto b = glyph_sheet_pack(sheet, 12, 8, coverage(ink));
    ASSERT_TRUE(a.placed && b.placed);
    EXPECT_EQ(a.rect, (std::array<float, 4>{0, 0, 10 / 2048.f, 5 / 2048.f}));
    EXPECT_EQ(b.rect[0], 11 / 2048.f);
    EXPECT_EQ(sheet.shelf_height, 8u);
    EXPECT_TRUE(sheet.created && sheet.recreate);

    // A glyph past the right edge opens the next shelf below the tallest one.
    auto c = glyph_sheet_pack(sheet, 2048 - 24 + 1, 3, coverage(ink));
    ASSERT_TRUE(c.placed);
    EXPECT_EQ(c.rect[0], 0.f);
    EXPECT_EQ(c.rect[1], 9 / 2048.f);
    EXPECT_EQ(sheet.shelf_height, 3u);

    // top + height = 2048 still fits; one more row does not, and changes nothing.
    GlyphSheet tall;
    tall.shelf_top = 0;
    tall.shelf_height = 1000;
    tall.x_cursor = 2048;
    EXPECT_TRUE(glyph_sheet_pack(tall, 4, 2048 - 1001, coverage(ink)).placed);
    GlyphSheet full = tall;
    full.pending_uploads.clear();
    full.shelf_height = 2048 - 1001 + 1;
    full.shelf_top = 0;
    full.x_cursor = 2048;
    const GlyphSheet before = full;
    EXPECT_FALSE(glyph_sheet_pack(full, 4, 2048 - 1001, coverage(ink)).placed);
    EXPECT_EQ(full.x_cursor, before.x_cursor);
    EXPECT_EQ(full.shelf_top, before.shelf_top);
    EXPECT_TRUE(full.pending_uploads.empty());
}

TEST(GlyphSheet, RefusesBadSizesAndShortBitmaps) {
    GlyphSheet sheet;
    const std::vector<uint8_t> ink(64, 1);
    struct Case {
        uint32_t w, h;
        GlyphBitmapKind kind;
    };
    const Case cases[] = {{0, 4, GlyphBitmapKind::Coverage}, {4, 0, GlyphBitmapKind::Coverage},
                          {2049, 1, GlyphBitmapKind::Coverage}, {9, 8, GlyphBitmapKind::Coverage},
                          {4, 5, GlyphBitmapKind::Rgba}};
    for (const auto& c : cases) {
        EXPECT_FALSE(glyph_sheet_pack(sheet, c.w, c.h, {c.kind, ink}).placed) << c.w << "x" << c.h;
    }
    EXPECT_FALSE(sheet.created);
    EXPECT_TRUE(sheet.pending_uploads.empty());
}

// A 2 x 1 coverage glyph at column 11 (after a 10-wide one): the upload spans columns 10..13
// and rows 0..1 (clipped at the top), white texels with the coverage as alpha, border alpha 0
// in the colour of the nearest glyph texel.
TEST(GlyphSheet, UploadsCarryAnAlphaZeroBorder) {
    GlyphSheet sheet;
    sheet.image = 5;
    const std::vector<uint8_t> wide(10, 1);
    ASSERT_TRUE(glyph_sheet_pack(sheet, 10, 1, coverage(wide)).placed);
    const std::vector<uint8_t> two = {100, 200};
    ASSERT_TRUE(glyph_sheet_pack(sheet, 2, 1, coverage(two)).placed);
    const SheetUpload& up = sheet.pending_uploads.back();
    EXPECT_EQ(up.target, 5u);
    EXPECT_EQ((std::array<uint32_t, 4>{up.x, up.y, up.width, up.height}), (std::array<uint32_t, 4>{10, 0, 4, 2}));
    std::vector<uint8_t> alpha;
    for (size_t i = 0; i < up.texels.size(); i += 4) {
        EXPECT_EQ(up.texels[i], 255);
        alpha.push_back(up.texels[i + 3]);
    }
    EXPECT_EQ(alpha, (std::vector<uint8_t>{0, 100, 200, 0, 0, 0, 0, 0}));

    const std::vector<uint8_t> rgba = {1, 2, 3, 4};
    ASSERT_TRUE(glyph_sheet_pack(sheet, 1, 1, {GlyphBitmapKind::Rgba, rgba}).placed);
    const SheetUpload& px = sheet.pending_uploads.back();
    ASSERT_EQ(px.width * px.height, 6u);  // 3 x 2, clipped at the top
    EXPECT_EQ(std::vector<uint8_t>(px.texels.begin() + 4, px.texels.begin() + 8), rgba);
    EXPECT_EQ(std::vector<uint8_t>(px.texels.begin(), px.texels.begin() + 4), (std::vector<uint8_t>{1, 2, 3, 0}));
}

}  // namespace
}  // namespace korvath::app::ui_text::engine

// The TrueType reader on fonts made by the test builder: scale and metrics, outlines of plain
// and composite glyphs in both loca forms, kerning, and fonts that are cut or malformed.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstring>
#include <string_view>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/engine/sfnt_face.hpp"

namespace korvath::app::ui_text::engine {
namespace {

using namespace korvath::testing;

SfntFace parse_or_fail(const TtfFont& font) {
    auto face = sfnt_face_parse(ttf_build(font));
    EXPECT_TRUE(face.has_value());
    return face ? std::move(*face) : SfntFace{};
}

// Renames a table in the directory so that the reader no longer finds it.
std::vector<uint8_t> without_table(std::vector<uint8_t> bytes, std::string_view tag) {
    const uint16_t count = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    for (size_t rec = 12; rec < 12 + 16u * count; rec += 16) {
        if (std::memcmp(&bytes[rec], tag.data(), 4) == 0) bytes[rec + 3] = '#';
    }
    return bytes;
}

size_t table_offset(const std::vector<uint8_t>& bytes, std::string_view tag) {
    const uint16_t count = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    for (size_t rec = 12; rec < 12 + 16u * count; rec += 16) {
        if (std::memcmp(&bytes[rec], tag.data(), 4) == 0)
            return (size_t{bytes[rec + 8]} << 24) | (size_t{bytes[rec + 9]} << 16) | (size_t{bytes[rec + 10]} << 8) |
                   bytes[rec + 11];
    }
    return 0;
}

TEST(SfntFace, ScaleAndInkMetrics) {
    EXPECT_EQ(sfnt_scale(12, 2048), 24576);
    EXPECT_EQ(sfnt_fixed_mul(1229, 24576), 461);
    EXPECT_EQ(sfnt_fixed_mul(-1229, 24576), -461);
    EXPECT_EQ(sfnt_fixed_mul(1229, -24576), -461);

    const SfntFace face = parse_or_fail(ttf_sample_font());
    EXPECT_EQ(face.units_per_em, 2048);
    EXPECT_EQ(face.glyph_count, 5);
    struct Case {
        uint16_t glyph, ppem;
        bool ok;
        float advance, ink_right;
    };
    const Case cases[] = {
        {kTtfSampleSquare, 12, true, 7, 8},   // x 38..413 in 26.6, advance 461
        {kTtfSampleSpace, 13, true, 3, 4},    // empty: the blank width (13 + 3) / 4
        {kTtfSampleSpace, 12, true, 3, 3},
        {kTtfSampleTriangle, 64, true, 37, 38},
        {5, 12, false, 0, 0},  // past the glyph count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "glyph " << c.glyph << " at " << c.ppem);
        const auto m = sfnt_glyph_metrics(face, c.glyph, c.ppem);
        EXPECT_EQ(m.ok, c.ok);
        EXPECT_EQ(m.advance, c.advance);
        EXPECT_EQ(m.ink_right, c.ink_right);
    }
}

TEST(SfntFace, GlyphsPastTheLongMetricsShareTheLastAdvance) {
    TtfFont font = ttf_sample_font();
    font.h_metrics = 2;
    const SfntFace face = parse_or_fail(font);
    const auto m = sfnt_hmetrics(face, kTtfSampleTriangle);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->advance, 1229);  // glyph 1's
    EXPECT_EQ(m->lsb, 0);         // its own
    EXPECT_EQ(sfnt_hmetrics(face, kTtfSampleSquare)->lsb, 100);
    font.h_metrics = 0;
    EXPECT_FALSE(sfnt_hmetrics(parse_or_fail(font), kTtfSampleSquare));
}

// At ppem = units per em a font unit is exactly 64 in 26.6, so outlines read back as written.
TEST(SfntFace, OutlinesInBothLocaForms) {
    for (bool long_loca : {false, true}) {
        SCOPED_TRACE(long_loca ? "long loca" : "short loca");
        TtfFont font = ttf_sample_font();
        font.long_loca = long_loca;
        font.glyphs[kTtfSampleSquare].lsb = 50;  // left edge moves to the bearing: x - 50
        const SfntFace face = parse_or_fail(font);
        EXPECT_EQ(face.long_loca, long_loca);

        auto square = sfnt_glyph_outline(face, kTtfSampleSquare, 2048);
        ASSERT_TRUE(square);
        const std::vector<GlyphPoint> square_points = {{50 * 64, 0}, {50 * 64, 1400 * 64}, {1050 * 64, 1400 * 64}, {1050 * 64, 0}};
        EXPECT_EQ(square->points, square_points);
        EXPECT_EQ(square->contour_ends, (std::vector<uint64_t>{3}));

        auto triangle = sfnt_glyph_outline(face, kTtfSampleTriangle, 2048);
        ASSERT_TRUE(triangle);
        EXPECT_EQ(triangle->on_curve, (std::vector<uint8_t>{1, 1, 1, 0}));

        // Square at (200, -300), then the triangle at half size at (10, 20).
        auto composite = sfnt_glyph_outline(face, kTtfSampleComposite, 2048);
        ASSERT_TRUE(composite);
        const std::vector<GlyphPoint> composite_points = {
            {300 * 64, -300 * 64}, {300 * 64, 1100 * 64}, {1300 * 64, 1100 * 64}, {1300 * 64, -300 * 64},
            {10 * 64, 720 * 64},   {310 * 64, 20 * 64},   {610 * 64, 720 * 64},   {310 * 64, 370 * 64}};
        EXPECT_EQ(composite->points, composite_points);
        EXPECT_EQ(composite->contour_ends, (std::vector<uint64_t>{3, 7}));
        EXPECT_EQ(composite->on_curve, (std::vector<uint8_t>{1, 1, 1, 1, 1, 1, 1, 0}));

        auto space = sfnt_glyph_outline(face, kTtfSampleSpace, 12);
        ASSERT_TRUE(space);
        EXPECT_TRUE(space->points.empty());
    }
}

TEST(SfntFace, ComponentPlacement) {
    struct Case {
        std::string_view name;
        TtfComponent component;
        GlyphPoint first;  // the square's first point (100, 0) after placement, 26.6 at ppem 12
    };
    // At ppem 12 font unit 100 is 38 in 26.6 (37.5 rounded up).
    const Case cases[] = {
        {"offset", {kTtfSampleSquare, 100, 100, true, false, false, {}}, {76, 38}},
        {"offset rounded to the pixel grid", {kTtfSampleSquare, 100, -100, true, true, false, {}}, {38 + 64, -64}},
        {"point numbers place at the origin", {kTtfSampleSquare, 3, 4, false, false, false, {}}, {38, 0}},
        {"word arguments", {kTtfSampleSquare, 1, 2, true, false, true, {}}, {38, 1}},
        {"x and y scale", {kTtfSampleSquare, 0, 0, true, false, false, {0x2000, 0x4000}}, {19, 0}},
        {"two by two swaps the axes", {kTtfSampleSquare, 0, 0, true, false, false, {0, 0x4000, 0x4000, 0}}, {0, 38}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TtfFont font = ttf_sample_font();
        TtfGlyph g;
        g.components = {c.component};
        g.advance = 1000;
        font.glyphs.push_back(g);
        const SfntFace face = parse_or_fail(font);
        GlyphOutline out;
        GlyphLoadBudget budget;
        ASSERT_TRUE(sfnt_glyph_load(face, 5, 0, sfnt_scale(12, 2048), out, budget));
        ASSERT_EQ(out.points.size(), 4u);
        EXPECT_EQ(out.points[0], c.first);
    }
}

// Glyph k (k >= 1) holds glyph k - 1 as its one component: glyph k nests k composites.
TEST(SfntFace, CompositesNestNineDeepAndNoFurther) {
    TtfFont font = ttf_sample_font();
    font.glyphs.resize(1);
    for (uint16_t k = 1; k <= 10; ++k) {
        TtfGlyph g;
        g.components = {{static_cast<uint16_t>(k - 1), 1, 0, true, false, false, {}}};
        g.advance = 1000;
        font.glyphs.push_back(g);
    }
    const SfntFace face = parse_or_fail(font);
    auto nine = sfnt_glyph_outline(face, 9, 2048);
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->points[0].x, (100 + 9) * 64);
    EXPECT_FALSE(sfnt_glyph_outline(face, 10, 2048));
    EXPECT_FALSE(sfnt_glyph_metrics(face, 10, 12).ok);
}

TEST(SfntFace, CompositeCyclesAndFanOutAreRefused) {
    TtfFont font = ttf_sample_font();
    TtfGlyph self;
    self.components = {{5, 0, 0, true, false, false, {}}};
    font.glyphs.push_back(self);  // glyph 5 holds itself
    // Glyphs 6..14: each holds the one before it 40 times; 40^9 loads if nothing stopped it.
    for (uint16_t k = 6; k <= 14; ++k) {
        TtfGlyph fan;
        fan.components.assign(40, TtfComponent{static_cast<uint16_t>(k == 6 ? kTtfSampleSquare : k - 1), 0, 0, true, false, false, {}});
        font.glyphs.push_back(fan);
    }
    const SfntFace face = parse_or_fail(font);
    EXPECT_FALSE(sfnt_glyph_outline(face, 5, 12));
    EXPECT_FALSE(sfnt_glyph_outline(face, 14, 12));
    EXPECT_TRUE(sfnt_glyph_outline(face, 7, 12));  // 1600 squares stay within the budget
}

TEST(SfntFace, KerningKeepsOnlyTheFirstHorizontalSubtablesNegativePairs) {
    struct Case {
        std::string_view name;
        std::vector<TtfKernSubtable> kern;
        int16_t square_triangle, triangle_square;
    };
    const Case cases[] = {
        {"sample", ttf_sample_font().kern, -100, 0},
        {"no kern table", {}, 0, 0},
        {"vertical and cross-stream only", {{0x0000, {{1, 3, -7}}}, {0x0005, {{1, 3, -7}}}}, 0, 0},
        {"positive values only", {{0x0001, {{1, 3, 40}, {3, 1, 20}}}}, 0, 0},
        {"skips others, stops at the first horizontal",
         {{0x0000, {{1, 3, -7}}}, {0x0001, {{3, 1, -9}}}, {0x0001, {{1, 3, -5}}}}, 0, -9},
        {"a later duplicate replaces the earlier", {{0x0001, {{1, 3, -1}, {1, 3, -2}}}}, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TtfFont font = ttf_sample_font();
        font.kern = c.kern;
        const SfntFace face = parse_or_fail(font);
        EXPECT_EQ(sfnt_kern_pair(face.kern_pairs, kTtfSampleSquare, kTtfSampleTriangle), c.square_triangle);
        EXPECT_EQ(sfnt_kern_pair(face.kern_pairs, kTtfSampleTriangle, kTtfSampleSquare), c.triangle_square);
    }
}

TEST(SfntFace, MalformedFontsGiveNoFace) {
    const auto good = ttf_build(ttf_sample_font());
    ASSERT_TRUE(sfnt_face_parse(good));
    for (std::string_view tag : {"head", "maxp", "hhea", "hmtx", "loca", "glyf"}) {
        SCOPED_TRACE(tag);
        EXPECT_FALSE(sfnt_face_parse(without_table(good, tag)));
    }
    auto no_tables = good;
    no_tables[4] = no_tables[5] = 0;
    EXPECT_FALSE(sfnt_face_parse(no_tables));
    TtfFont zero_em = ttf_sample_font();
    zero_em.units_per_em = 0;
    EXPECT_FALSE(sfnt_face_parse(ttf_build(zero_em)));
    // Cut inside the third directory record: head (a later record) was never reached, and
    // cutting inside the first one still stops the parse.
    for (size_t cut : {size_t{5}, size_t{12 + 16 * 2 + 8}, size_t{12 + 8}}) {
        EXPECT_FALSE(sfnt_face_parse(std::vector<uint8_t>(good.begin(), good.begin() + cut))) << cut;
    }
    // head must hold 52 bytes inside the file.
    auto head_moved = good;
    const size_t head_rec = [&] {
        for (size_t rec = 12;; rec += 16)
            if (std::memcmp(&head_moved[rec], "head", 4) == 0) return rec;
    }();
    const uint32_t past = static_cast<uint32_t>(good.size() - 51);
    for (int i = 0; i < 4; ++i) head_moved[head_rec + 8 + i] = static_cast<uint8_t>(past >> (24 - 8 * i));
    EXPECT_FALSE(sfnt_face_parse(head_moved));
}

// Every prefix of a font and every byte of its glyph data overwritten: no face, or a face whose
// glyphs load or fail cleanly (the sanitizers watch every read).
TEST(SfntFace, CutAndCorruptedFontsNeverReadOutOfTheFile) {
    const auto good = ttf_build(ttf_sample_font());
    auto exercise = [](std::vector<uint8_t> bytes) {
        auto face = sfnt_face_parse(std::move(bytes));
        if (!face) return;
        for (uint16_t g = 0; g < 6; ++g) {
            (void)sfnt_glyph_outline(*face, g, 12);
            (void)sfnt_glyph_metrics(*face, g, 300);
        }
    };
    for (size_t cut = 0; cut < good.size(); ++cut) exercise({good.begin(), good.begin() + cut});
    const size_t glyf = table_offset(good, "glyf");
    const size_t loca = table_offset(good, "loca");
    for (size_t at = std::min(glyf, loca); at < good.size(); ++at) {
        for (uint8_t value : {uint8_t{0x00}, uint8_t{0x7F}, uint8_t{0xFF}}) {
            auto bad = good;
            bad[at] = value;
            exercise(std::move(bad));
        }
    }
}

// A hand-made glyph: 3 points whose flag repeat count claims 10 copies; the surplus is cut off
// and the coordinates that follow read correctly.
TEST(SfntFace, RepeatFlagsPastThePointCountAreCutOff) {
    SfntFace face;
    face.units_per_em = 2048;
    face.glyph_count = 1;
    face.h_metric_count = 1;
    const std::vector<uint8_t> glyph = {
        0, 1,  0, 0, 0, 0, 0, 0, 0, 0,  // one contour, header box
        0, 2,                           // last point 2
        0, 0,                           // no instructions
        0x01 | 0x08 | 0x02 | 0x10 | 0x04 | 0x20, 10,  // on-curve, short +x, short +y, 10 repeats
        1, 2, 3,  // x deltas
        4, 5, 6,  // y deltas
    };
    // loca (short) at 0, glyf at 4, hmtx after the glyph.
    face.bytes = {0, 0, 0, static_cast<uint8_t>((glyph.size() + 1) / 2)};
    face.bytes.insert(face.bytes.end(), glyph.begin(), glyph.end());
    if (face.bytes.size() % 2) face.bytes.push_back(0);
    face.loca_offset = 0;
    face.glyf_offset = 4;
    face.hmtx_offset = face.bytes.size();
    face.bytes.insert(face.bytes.end(), {0x08, 0x00, 0, 0});
    auto outline = sfnt_glyph_outline(face, 0, 2048);
    ASSERT_TRUE(outline);
    const std::vector<GlyphPoint> points = {{64, 4 * 64}, {3 * 64, 9 * 64}, {6 * 64, 15 * 64}};
    EXPECT_EQ(outline->points, points);
}

TEST(SfntFace, CoordinateDecoding) {
    const std::vector<uint8_t> data = {5, 7, 0x01, 0x00, 0xFF, 0x38};
    struct Case {
        std::string_view name;
        std::vector<uint8_t> flags;
        std::optional<std::vector<int64_t>> values;
        uint64_t end;
    };
    const Case cases[] = {
        {"short plus and minus", {0x12, 0x02}, std::vector<int64_t>{5, -2}, 2},
        {"same without bytes", {0x12, 0x10, 0x10}, std::vector<int64_t>{5, 5, 5}, 1},
        {"words", {0x00, 0x00, 0x00}, std::vector<int64_t>{0x0507, 0x0507 + 0x0100, 0x0507 + 0x0100 - 200}, 6},
        {"past the end", {0x00, 0x00, 0x00, 0x02}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        uint64_t pos = 0;
        auto values = sfnt_coordinates_decode(c.flags, data, pos, 0x02, 0x10);
        EXPECT_EQ(values, c.values);
        if (values) {
            EXPECT_EQ(pos, c.end);
        }
    }
}

// FreeType, unhinted, agrees with our outlines and advances.
TEST(SfntFace, MatchesFreeTypeUnhinted) {
    TtfFont font = ttf_sample_font();
    font.glyphs[kTtfSampleTriangle].lsb = -40;
    const auto bytes = ttf_build(font);
    const SfntFace face = parse_or_fail(font);
    FT_Library lib = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face ft = nullptr;
    ASSERT_EQ(FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &ft), 0);
    for (uint16_t ppem : {9, 12, 13, 24, 61}) {
        ASSERT_EQ(FT_Set_Pixel_Sizes(ft, 0, ppem), 0);
        for (uint16_t g : {kTtfSampleNotdef, kTtfSampleSquare, kTtfSampleSpace, kTtfSampleTriangle, kTtfSampleComposite}) {
            SCOPED_TRACE(::testing::Message() << "glyph " << g << " at " << ppem);
            ASSERT_EQ(FT_Load_Glyph(ft, g, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), 0);
            auto ours = sfnt_glyph_outline(face, g, ppem);
            ASSERT_TRUE(ours);
            const FT_Outline& o = ft->glyph->outline;
            ASSERT_EQ(ours->points.size(), static_cast<size_t>(o.n_points));
            for (int i = 0; i < o.n_points; ++i) {
                EXPECT_EQ(ours->points[i].x, o.points[i].x) << i;
                EXPECT_EQ(ours->points[i].y, o.points[i].y) << i;
                EXPECT_EQ(ours->on_curve[i], o.tags[i] & 1) << i;
            }
            const int64_t scale = sfnt_scale(ppem, 2048);
            EXPECT_EQ(sfnt_fixed_mul(*sfnt_hmetrics(face, g).transform([](auto m) { return m.advance; }), scale),
                      ft->glyph->advance.x);
        }
    }
    FT_Done_Face(ft);
    FT_Done_FreeType(lib);
}

}  // namespace
}  // namespace korvath::app::ui_text::engine

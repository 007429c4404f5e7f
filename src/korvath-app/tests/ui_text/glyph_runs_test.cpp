// Shaping the builder's font with the shaping facility: runs, metrics from the engine's own
// reader, missing characters, and rasterising into the sheet.
#include <gtest/gtest.h>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "log_capture.hpp"
#include "ui_text/engine/face_cmap.hpp"
#include "ui_text/engine/glyph_runs.hpp"

namespace korvath::app::ui_text::engine {
namespace {

using namespace korvath::testing;

// Registers the sample font as a new font record, as loading a font file does.
uint64_t add_sample_font(UiTextEngine& engine, std::string path) {
    auto bytes = ttf_build(ttf_sample_font());
    auto registered = engine.shaping.register_font(bytes);
    EXPECT_TRUE(registered.has_value());
    FontRecord record;
    record.path = std::move(path);
    record.family = registered->family;
    record.face_id = registered->face_id;
    record.weight = registered->weight;
    record.cmap_subtable = face_unicode_cmap(bytes).subtable;
    record.own_face = std::make_shared<const SfntFace>(*sfnt_face_parse(bytes));
    engine.fonts.push_back(std::move(record));
    return engine.fonts.size() - 1;
}

TEST(GlyphRuns, RegistersTheFontsFamily) {
    UiTextEngine engine;
    auto registered = engine.shaping.register_font(ttf_build(ttf_sample_font()));
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->family, "Korvath Test");
    EXPECT_EQ(registered->weight, 400);
    auto bad = engine.shaping.register_font({1, 2, 3, 4});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error(), "font source produced no faces (not a valid TTF?)");
    EXPECT_EQ(face_has_glyph(engine.shaping, registered->face_id, 0, 'A'), 1);
    EXPECT_EQ(face_has_glyph(engine.shaping, registered->face_id, 0, 'B'), 0);
    EXPECT_EQ(face_has_glyph(engine.shaping, {7, 0}, 0, 'A'), 2);
}

TEST(GlyphRuns, ShapesOncePerCharacterWithTheReadersMetrics) {
    UiTextEngine engine;
    const uint64_t font = add_sample_font(engine, "Fonts\\TEST.TTF");
    struct Case {
        uint32_t code_point;
        uint16_t size;
        float advance, ink_right;
    };
    // The square: 1229 units at ppem 12 is 461 in 26.6, 7 px; a space at 13 px has ink 4.
    for (const auto& c : {Case{'A', 12, 7, 8}, Case{' ', 13, 3, 4}, Case{'V', 64, 37, 38}}) {
        glyph_run(engine, font, c.size, GlyphMode::MeasureOnly, 0, c.code_point);
        const auto* run = glyph_run_cached(engine, font, c.size, c.code_point);
        ASSERT_TRUE(run);
        ASSERT_EQ(run->size(), 1u);
        EXPECT_EQ(run->front().advance, c.advance);
        EXPECT_EQ(run->front().ink_right, c.ink_right);
    }
    EXPECT_EQ(engine.shaped_count, 3u);
    glyph_run(engine, font, 12, GlyphMode::MeasureOnly, 0, 'A');
    EXPECT_EQ(engine.shaped_count, 3u);
    EXPECT_TRUE(engine.raster_cache.empty());

    // Tab, line feed, DEL and C1 controls get empty runs without shaping.
    for (uint32_t cp : {9u, 10u, 127u, 0x85u}) {
        glyph_run(engine, font, 12, GlyphMode::AntiAliased, 0, cp);
        ASSERT_TRUE(glyph_run_cached(engine, font, 12, cp));
        EXPECT_TRUE(glyph_run_cached(engine, font, 12, cp)->empty());
    }
    EXPECT_EQ(engine.shaped_count, 3u);
}

TEST(GlyphRuns, MissingCharactersAreReportedOncePerCodePoint) {
    korvath::app::testing::LogCapture log("korvath_app::ui_text::engine");
    UiTextEngine engine;
    const uint64_t first = add_sample_font(engine, "Fonts\\ONE.TTF");
    const uint64_t second = add_sample_font(engine, "Fonts\\TWO.TTF");
    glyph_run(engine, first, 12, GlyphMode::MeasureOnly, 0, 'B');
    glyph_run(engine, first, 13, GlyphMode::MeasureOnly, 0, 'B');
    glyph_run(engine, second, 12, GlyphMode::MeasureOnly, 0, 'B');
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"info: ui_text: Fonts\\ONE.TTF has no glyph for B; it draws nothing"}));
    EXPECT_TRUE(glyph_run_cached(engine, second, 12, 'B')->empty());
    EXPECT_EQ(engine.shaped_count, 0u);
}

TEST(GlyphRuns, RasterisesIntoTheSheetOncePerKey) {
    UiTextEngine engine;
    const uint64_t font = add_sample_font(engine, "Fonts\\TEST.TTF");
    for (GlyphMode mode : {GlyphMode::AntiAliased, GlyphMode::Monochrome}) {
        glyph_run(engine, font, 24, mode, 0, 'A');
        glyph_run(engine, font, 24, mode, 0, 'A');
    }
    glyph_run(engine, font, 24, GlyphMode::AntiAliased, 0, ' ');
    EXPECT_EQ(engine.rasterised_count, 2u);
    EXPECT_EQ(engine.sheet.pending_uploads.size(), 2u);
    ASSERT_EQ(engine.raster_cache.size(), 3u);
    for (const auto& [key, placement] : engine.raster_cache) {
        EXPECT_EQ(placement.placed, key.glyph == kTtfSampleSquare) << key.glyph;
        if (placement.placed) {
            EXPECT_GT(placement.width, 0);
            EXPECT_GT(placement.top, 0);
        }
    }
}

TEST(GlyphRuns, AFullSheetLeavesGlyphsBlankAndWarnsOnce) {
    korvath::app::testing::LogCapture log("korvath_app::ui_text::engine");
    UiTextEngine engine;
    const uint64_t font = add_sample_font(engine, "Fonts\\TEST.TTF");
    engine.sheet.shelf_top = 2040;
    engine.sheet.shelf_height = 8;
    engine.sheet.x_cursor = 2048;
    glyph_run(engine, font, 24, GlyphMode::AntiAliased, 0, 'A');
    glyph_run(engine, font, 24, GlyphMode::AntiAliased, 0, 'V');
    EXPECT_TRUE(engine.sheet_full_reported);
    for (const auto& [key, placement] : engine.raster_cache) EXPECT_FALSE(placement.placed);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"warning: ui_text: glyph sheet full (4194304/4194304 texels, 1 "
                                                     "cells) — resetting at the frame boundary"}));
}

}  // namespace
}  // namespace korvath::app::ui_text::engine

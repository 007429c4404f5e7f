#pragma once
// Shaping characters into cached glyph runs and rasterising their glyphs into the sheet.

#include <cstdint>

#include "ui_text/engine/ui_text_engine.hpp"

namespace korvath::app::ui_text::engine {

enum class GlyphMode : uint8_t { AntiAliased = 0, Monochrome = 1, MeasureOnly = 2 };

// Fills the run of (font, pixel size, code point) once; unless measuring only, makes sure
// every piece has a raster entry.
void glyph_run(UiTextEngine& engine, uint64_t font, uint16_t pixel_size, GlyphMode mode, uint8_t outline,
               uint32_t code_point);
void glyph_rasterise(UiTextEngine& engine, FaceId requested_face, uint16_t pixel_size, GlyphMode mode, uint8_t outline,
                     const GlyphPiece& piece);
void glyph_placement_record(UiTextEngine& engine, const GlyphRasterKey& key, const GlyphSheetPlacement& packed,
                            float width, float height, float left, float top);

}  // namespace korvath::app::ui_text::engine

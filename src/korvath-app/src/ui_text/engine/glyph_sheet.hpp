#pragma once
// The one glyph sheet: 2048 x 2048 RGBA texels filled shelf by shelf, and the texel regions
// queued for the sheet texture since the last frame boundary.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace korvath::app::ui_text::engine {

inline constexpr uint32_t kGlyphSheetSize = 2048;

struct SheetUpload {
    std::vector<uint8_t> texels;  // RGBA, rows top to bottom, width x height texels
    uint64_t target = 0;          // asset id of the sheet image
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct GlyphSheet {
    std::vector<SheetUpload> pending_uploads;
    uint64_t image = 0;
    uint32_t x_cursor = 0;
    uint32_t shelf_top = 0;
    uint32_t shelf_height = 0;
    bool created = false;
    bool recreate = false;
};

enum class GlyphBitmapKind { Coverage, Rgba };

struct GlyphBitmap {
    GlyphBitmapKind kind = GlyphBitmapKind::Coverage;
    std::span<const uint8_t> bytes;  // one byte or four per texel, rows top to bottom
};

struct GlyphSheetPlacement {
    bool placed = false;
    std::array<float, 4> rect{};  // left, top, right, bottom, normalised to the sheet
};

// Places a bitmap on the current shelf or the next one, one empty texel from its neighbours;
// not placed when a side is outside 1..=2048, the bytes are too few, or the sheet is full.
GlyphSheetPlacement glyph_sheet_pack(GlyphSheet& sheet, uint32_t width, uint32_t height, const GlyphBitmap& bitmap);

}  // namespace korvath::app::ui_text::engine

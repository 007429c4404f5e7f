#include "ui_text/engine/glyph_sheet.hpp"

#include <algorithm>

namespace korvath::app::ui_text::engine {

GlyphSheetPlacement glyph_sheet_pack(GlyphSheet& sheet, uint32_t width, uint32_t height, const GlyphBitmap& bitmap) {
    constexpr uint32_t n = kGlyphSheetSize;
    if (width < 1 || width > n || height < 1 || height > n) return {};
    const uint64_t texels = uint64_t{width} * height;
    const uint64_t per_texel = bitmap.kind == GlyphBitmapKind::Coverage ? 1 : 4;
    if (bitmap.bytes.size() < texels * per_texel) return {};

    const bool fits = uint64_t{sheet.x_cursor} + width <= n;
    const uint32_t column = fits ? sheet.x_cursor : 0;
    const uint64_t top = fits ? sheet.shelf_top : uint64_t{sheet.shelf_top} + sheet.shelf_height + 1;
    if (top + height > n) return {};
    const auto row = static_cast<uint32_t>(top);
    sheet.x_cursor = column + width + 1;
    sheet.shelf_top = row;
    sheet.shelf_height = fits ? std::max(sheet.shelf_height, height) : height;
    if (!sheet.created) {
        sheet.created = true;
        sheet.recreate = true;
    }

    // The glyph grown by a border texel on each side, clipped to the sheet; a border texel
    // repeats the colour of the nearest glyph texel with alpha 0.
    SheetUpload up;
    up.target = sheet.image;
    up.x = column == 0 ? 0 : column - 1;
    up.y = row == 0 ? 0 : row - 1;
    up.width = std::min(column + width + 1, n) - up.x;
    up.height = std::min(row + height + 1, n) - up.y;
    up.texels.resize(uint64_t{up.width} * up.height * 4);
    for (uint32_t ty = 0; ty < up.height; ++ty) {
        const uint32_t sy = up.y + ty;
        const uint32_t gy = std::clamp(sy, row, row + height - 1) - row;
        for (uint32_t tx = 0; tx < up.width; ++tx) {
            const uint32_t sx = up.x + tx;
            const uint32_t gx = std::clamp(sx, column, column + width - 1) - column;
            const bool inside = sx >= column && sx < column + width && sy >= row && sy < row + height;
            const uint64_t src = uint64_t{gy} * width + gx;
            uint8_t* out = &up.texels[(uint64_t{ty} * up.width + tx) * 4];
            if (bitmap.kind == GlyphBitmapKind::Coverage) {
                out[0] = out[1] = out[2] = 255;
                out[3] = bitmap.bytes[src];
            } else {
                std::copy_n(&bitmap.bytes[src * 4], 4, out);
            }
            if (!inside) out[3] = 0;
        }
    }
    sheet.pending_uploads.push_back(std::move(up));
    const auto f = [](uint64_t v) { return static_cast<float>(v) / static_cast<float>(n); };
    return {true, {f(column), f(row), f(uint64_t{column} + width), f(uint64_t{row} + height)}};
}

}  // namespace korvath::app::ui_text::engine

#pragma once
// A face's character maps: which one serves Unicode text, and the glyph a code point maps to.

#include <cstdint>
#include <span>

namespace korvath::app::ui_text::engine {

struct UnicodeCmap {
    bool found = false;
    uint16_t subtable = 0;  // index of the encoding record in the "cmap" table
};

// The first encoding record of the file's first face that is Unicode (platform 0 or 2), or
// Windows Unicode BMP (platform 3, encoding 1). Not found when the face or its "cmap" cannot
// be read.
UnicodeCmap face_unicode_cmap(std::span<const uint8_t> font);

// The glyph the subtable of encoding record `subtable` maps `code_point` to; 0 when it maps
// none, or the subtable cannot be read or has a format other than 0, 4, 6, 10, 12 and 13.
uint16_t face_cmap_glyph(std::span<const uint8_t> font, uint16_t subtable, uint32_t code_point);

}  // namespace korvath::app::ui_text::engine

#pragma once
// Finding a face's Unicode character map.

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

}  // namespace korvath::app::ui_text::engine

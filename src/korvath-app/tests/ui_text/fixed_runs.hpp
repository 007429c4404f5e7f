#pragma once
// Glyph runs of fixed widths for layout tests: every printable character advances 5 with ink
// to 4, a space advances 3 with ink to 1, control characters have empty runs. With the glyph
// gap of 1 a letter steps the pen by 6.

#include <string_view>

#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/utf8_chars.hpp"

namespace korvath::app::ui_text::testing {

inline void shape_fixed(engine::UiTextEngine& engine, uint32_t cp, uint16_t pixel_size = 12) {
    auto& run = engine.glyph_runs[{0, pixel_size, cp}];
    run.clear();
    if (cp < 32 || cp == 0x7F) return;
    run.push_back(cp == ' ' ? engine::GlyphPiece{3, 1, 0, {}, 0} : engine::GlyphPiece{5, 4, 0, {}, 0});
}

inline void shape_fixed(engine::UiTextEngine& engine, std::string_view text, uint16_t pixel_size = 12) {
    for (size_t pos = 0; pos < text.size();) shape_fixed(engine, layout::utf8_next(text, pos), pixel_size);
}

}  // namespace korvath::app::ui_text::testing

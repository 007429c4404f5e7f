#pragma once
// The pen of one line: glyph pieces placed one after another with the glyph gap and the
// face's kerning, in whole device pixels.

#include <cstdint>
#include <vector>

#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/text_style.hpp"

namespace korvath::app::ui_text::layout {

class LinePen {
public:
    LinePen(const engine::UiTextEngine& engine, const LayoutParams& params);

    // Places the pieces of one character; false when it has none (it is then transparent).
    bool feed(uint32_t code_point);
    // Where the line's ink ends when it ends after the last piece seen; `next` is the code
    // point that follows, or -1 at the end of a source line.
    float right_edge(int32_t next) const;
    void reset();
    // The non-empty run of a character, or null.
    const std::vector<engine::GlyphPiece>* run(uint32_t code_point) const;
    // Pen advance from `previous` to `current`: advance plus glyph gap, kerned by the font's
    // own face when both pieces come from it.
    float step(const engine::GlyphPiece& previous, const engine::GlyphPiece* current) const;

private:

    const engine::UiTextEngine& engine_;
    const LayoutParams& params_;
    const engine::FontRecord* font_ = nullptr;
    float x_ = 0;
    const engine::GlyphPiece* previous_ = nullptr;
    bool glyphless_after_ = false;
};

}  // namespace korvath::app::ui_text::layout

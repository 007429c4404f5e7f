#pragma once
// The text engine's state: loaded fonts, cached glyph runs and the glyph sheet. One instance,
// always used under its mutex.

#include <cstdint>
#include <vector>

#include "ui_text/engine/font_record.hpp"
#include "ui_text/engine/glyph_run.hpp"
#include "ui_text/engine/glyph_sheet.hpp"

namespace korvath::app::ui_text::engine {

struct UiTextEngine {
    std::vector<FontRecord> fonts;
    uint64_t default_font = 0;
    GlyphRunMap glyph_runs;
    GlyphSheet sheet;
    uint64_t shaped_count = 0;
    uint64_t rasterised_count = 0;
    float ui_scale = 1.0f;  // device pixels per logical pixel
    bool size_clamp_reported = false;
};

// The cached run of a character, or null when it was never shaped.
inline const std::vector<GlyphPiece>* glyph_run_cached(const UiTextEngine& engine, uint64_t font, uint16_t pixel_size,
                                                       uint32_t code_point) {
    auto it = engine.glyph_runs.find({font, pixel_size, code_point});
    return it == engine.glyph_runs.end() ? nullptr : &it->second;
}

}  // namespace korvath::app::ui_text::engine

#include "ui_text/layout/text_prepare.hpp"

#include "ui_text/engine/font_files.hpp"
#include "ui_text/engine/glyph_runs.hpp"
#include "ui_text/engine/pixel_size.hpp"
#include "ui_text/layout/utf8_chars.hpp"

namespace korvath::app::ui_text::layout {

LayoutParams text_prepare(engine::UiTextEngine& engine, const TextStyle& style, std::string_view text,
                          std::string_view extra) {
    const uint64_t font = engine::font_for_path(engine, style.font.value_or(""));
    const uint16_t size = engine::font_pixel_size(engine, style.font_height.value_or(12.0f)).size;
    for (std::string_view s : {text, extra}) {
        for (size_t pos = 0; pos < s.size();)
            engine::glyph_run(engine, font, size, engine::GlyphMode::MeasureOnly, style.outline, utf8_next(s, pos));
    }
    return layout_params_from(style, engine.ui_scale, font, size);
}

}  // namespace korvath::app::ui_text::layout

#include "ui_text/layout/text_style.hpp"

#include <cmath>

namespace korvath::app::ui_text::layout {

LayoutParams layout_params_from(const TextStyle& style, float ui_scale, uint64_t font, uint16_t pixel_size) {
    LayoutParams p;
    p.font = font;
    p.pixel_size = pixel_size;
    p.line_height = static_cast<float>(pixel_size) / ui_scale;
    p.glyph_gap = style.outline == 2 ? 2.0f : 1.0f;
    p.line_gap = style.spacing > 0 ? std::trunc(style.spacing * ui_scale + 0.99999f) / ui_scale : 0.0f;
    p.outline_extra = style.outline == 1 ? 2.0f : style.outline == 2 ? 4.0f : 0.0f;
    const float shadow = style.shadow_x > 0 ? std::floor(style.shadow_x * ui_scale + 0.5f) : 0.0f;
    p.right_extra = shadow + p.outline_extra;
    p.monochrome = style.monochrome ? 1 : 0;
    p.outline = style.outline;
    return p;
}

}  // namespace korvath::app::ui_text::layout

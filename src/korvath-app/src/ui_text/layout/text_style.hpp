#pragma once
// The style a caller passes to every layout operation, and the device-pixel parameters the
// layout derives from it.

#include <cstdint>
#include <optional>
#include <string>

namespace korvath::app::ui_text::layout {

struct TextStyle {
    std::optional<float> font_height;  // logical; absent means 12
    std::optional<std::string> font;   // absent or empty: the default face
    float spacing = 0;                 // extra gap between lines, logical
    float shadow_x = 0;                // logical, 0 without a shadow
    uint32_t max_lines = 0;            // 0: unlimited
    bool monochrome = false;
    bool non_space_wrap = false;
    uint8_t outline = 0;  // 0 none, 1 outline, 2 thick outline
};

struct LayoutParams {
    uint64_t font = 0;
    float line_height = 0;    // logical
    float glyph_gap = 1;      // device
    float line_gap = 0;       // logical
    float outline_extra = 0;  // device
    float right_extra = 0;    // device
    uint16_t pixel_size = 12;
    uint8_t monochrome = 0;
    uint8_t outline = 0;
};

// The parameters of `style` for a resolved font and pixel size at `ui_scale` device pixels
// per logical pixel.
LayoutParams layout_params_from(const TextStyle& style, float ui_scale, uint64_t font, uint16_t pixel_size);

}  // namespace korvath::app::ui_text::layout

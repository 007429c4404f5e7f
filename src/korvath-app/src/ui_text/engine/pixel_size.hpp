#pragma once
// Logical font heights to device pixel sizes.

#include <cstdint>

#include "ui_text/engine/ui_text_engine.hpp"

namespace korvath::app::ui_text::engine {

inline constexpr uint16_t kMinPixelSize = 2;
inline constexpr uint16_t kMaxPixelSize = 256;

struct PixelSize {
    uint16_t size = kMinPixelSize;  // 2..=256
    float device = 0;               // the unclamped device height
};

// Warns once per engine when a height scales past 256 device pixels.
PixelSize font_pixel_size(UiTextEngine& engine, float height);

}  // namespace korvath::app::ui_text::engine

#include "ui_text/engine/pixel_size.hpp"

#include <cmath>

#include "korvath/core/log.hpp"

namespace korvath::app::ui_text::engine {

PixelSize font_pixel_size(UiTextEngine& engine, float height) {
    const float device = std::round(height * engine.ui_scale);
    if (!std::isfinite(device)) return {kMinPixelSize, device};
    if (device > kMaxPixelSize && !engine.size_clamp_reported) {
        engine.size_clamp_reported = true;
        log::logger("korvath_app::ui_text::engine")
            .warn("ui_text: a {} logical-px request rasterizes at {} device px, past the {} ceiling — clamped. A size "
                  "this large is an upstream bug, not a font.",
                  height, device, kMaxPixelSize);
    }
    const float whole = std::trunc(device);
    const float clamped = whole < kMinPixelSize ? kMinPixelSize : whole > kMaxPixelSize ? kMaxPixelSize : whole;
    return {static_cast<uint16_t>(clamped), device};
}

}  // namespace korvath::app::ui_text::engine

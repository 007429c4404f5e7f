// Logical heights to device pixel sizes, clamped to 2..=256 with one warning per engine.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "log_capture.hpp"
#include "ui_text/engine/pixel_size.hpp"

namespace korvath::app::ui_text::engine {
namespace {

TEST(FontPixelSize, RoundsScalesAndClamps) {
    struct Case {
        float height, scale;
        uint16_t size;
    };
    const Case cases[] = {
        {12, 1, 12}, {12, 1.5f, 18}, {12.5f, 1, 13}, {0, 1, 2}, {-5, 1, 2}, {1000, 1, 256},
        {std::numeric_limits<float>::quiet_NaN(), 1, 2}, {std::numeric_limits<float>::infinity(), 1, 2},
    };
    for (const auto& c : cases) {
        UiTextEngine engine;
        engine.ui_scale = c.scale;
        EXPECT_EQ(font_pixel_size(engine, c.height).size, c.size) << c.height << " at " << c.scale;
    }
}

TEST(FontPixelSize, WarnsOncePerEngine) {
    testing::LogCapture log("korvath_app::ui_text::engine");
    UiTextEngine engine;
    engine.ui_scale = 2;
    EXPECT_EQ(font_pixel_size(engine, 150).size, 256);
    EXPECT_EQ(font_pixel_size(engine, 200).size, 256);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "warning: ui_text: a 150 logical-px request rasterizes at 300 device px, past the 256 "
                               "ceiling — clamped. A size this large is an upstream bug, not a font."}));
}

}  // namespace
}  // namespace korvath::app::ui_text::engine

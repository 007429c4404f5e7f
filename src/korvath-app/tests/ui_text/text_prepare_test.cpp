// Measuring real text end to end: the builder's font loaded by path, shaped, kerned, measured.
#include <gtest/gtest.h>

#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/engine/font_files.hpp"
#include "ui_text/layout/text_measure.hpp"
#include "ui_text/layout/text_prepare.hpp"

namespace korvath::app::ui_text::layout {
namespace {

TEST(TextPrepare, MeasuresLoadedFontsWithKerning) {
    engine::UiTextEngine engine;
    const auto bytes = korvath::testing::ttf_build(korvath::testing::ttf_sample_font());
    auto unkerned_font = korvath::testing::ttf_sample_font();
    unkerned_font.kern.clear();
    const auto unkerned = korvath::testing::ttf_build(unkerned_font);
    engine.files = engine::FontFileSource{
        [&](std::string_view path) -> std::optional<std::vector<uint8_t>> {
            if (path == engine::kDefaultFontPath) return bytes;
            if (path == "Fonts\\PLAIN.TTF") return unkerned;
            return std::nullopt;
        },
        {}};
    engine.default_font = engine::font_for_path(engine, engine::kDefaultFontPath);

    TextStyle style;
    style.font_height = 32;
    engine.ui_scale = 2;  // 64 device pixels
    // At 64 px A advances 38 with ink to 36, V advances 37 with ink to 38. Kerned against V
    // A steps ceil(38 + 1 - 3.125) = 36: 36 + 38 device pixels. The pair is one-way: V then A
    // is 37 + 1 + 36. Without a kern table A V is 39 + 38.
    const struct {
        std::optional<std::string> font;
        std::string_view text;
        float width;
    } cases[] = {{std::nullopt, "AV", 74 / 2.0f}, {std::nullopt, "VA", 74 / 2.0f},
                 {"Fonts\\PLAIN.TTF", "AV", 77 / 2.0f}, {std::nullopt, "", 0}};
    for (const auto& c : cases) {
        style.font = c.font;
        const LayoutParams params = text_prepare(engine, style, c.text);
        EXPECT_EQ(params.pixel_size, 64);
        EXPECT_EQ(text_widest_line(engine, params, c.text), c.width) << c.text;
    }
    EXPECT_EQ(engine.fonts.size(), 2u);
}

}  // namespace
}  // namespace korvath::app::ui_text::layout

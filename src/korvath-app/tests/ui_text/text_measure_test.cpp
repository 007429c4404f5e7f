// Measuring and fitting on glyph runs of fixed widths (fixed_runs.hpp), UI scale 1 and pixel
// size 12: a line is 12 high.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixed_runs.hpp"
#include "ui_text/layout/text_measure.hpp"

namespace korvath::app::ui_text::layout {
namespace {

class TextMeasure : public ::testing::Test {
protected:
    TextMeasure() {
        engine_.fonts.resize(1);
        testing::shape_fixed(engine_, "abcdefgh .");
    }
    LayoutParams params(const TextStyle& style = {}) const { return layout_params_from(style, 1.0f, 0, 12); }

    engine::UiTextEngine engine_;
};

TEST_F(TextMeasure, BlockSizes) {
    struct Case {
        std::string_view name, text;
        bool wrap;
        float width;
        BlockSize size;
    };
    const Case cases[] = {
        {"empty", "", false, 0, {0, 0}},
        {"a trailing line feed adds no line", "ab\n", false, 0, {10, 12}},
        {"the widest source line", "ab\nabcd\n\nb", false, 0, {22, 48}},
        // "ab" ends before the space it broke at: 6 + 5 + 1.
        {"wrapped", "ab cd", true, 14, {12, 24}},
        {"a width of 1 does not wrap", "ab cd", true, 1, {26, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text_measure_block(engine_, params(), c.text, c.wrap, true, c.width), c.size);
        if (!c.wrap) {
            EXPECT_EQ(text_block_height(params(), c.text), c.size.height);
        }
    }
    TextStyle spaced;
    spaced.spacing = 2.5f;  // whole device pixels: 3
    EXPECT_EQ(text_block_height(params(spaced), "a\nb\nc"), 3 * 12 + 2 * 3);
    TextStyle shadowed;
    shadowed.shadow_x = 1.5f;
    shadowed.outline = 1;  // + round(1.5) + 2
    EXPECT_EQ(text_widest_line(engine_, params(shadowed), "ab"), 10 + 2 + 2 + 2);
}

TEST_F(TextMeasure, JustifyInRect) {
    struct Case {
        int h, v;
        TextRect rect;
        float x, y;
    };
    // "abc" is 16 wide.
    const Case cases[] = {
        {0, 0, {5, 100, 10, 120}, 5, 101},
        {1, 1, {0, 100, 40, 120}, 12, 105},
        {1, 1, {0, 100, 10, 120}, 0, 105},   // wider than the region: at its left edge
        {2, 2, {0, 100, 10, 120}, -6, 109},  // right-justified: starts left of it
        {2, 0, {0, 100, 40, 100}, 24, 100},  // no height: at the top
    };
    for (const auto& c : cases) {
        const auto at = text_justify_in_rect(engine_, params(), "abc", c.rect, c.h, c.v);
        EXPECT_EQ(at.x, c.x) << c.h << "/" << c.v;
        EXPECT_EQ(at.y, c.y) << c.h << "/" << c.v;
        EXPECT_EQ(at.line_height, 12);
    }
}

TEST_F(TextMeasure, FitWithEllipsis) {
    struct Case {
        std::string_view name, text;
        uint32_t max_lines;
        bool non_space_wrap;
        float width, height;
        std::optional<std::string> fit;
    };
    const Case cases[] = {
        {"fits unchanged", "aa bb", 0, true, 30, 12, std::nullopt},
        {"two lines of three", "aa bb cc dd ee", 2, true, 30, 0, "aa bb cc..."},
        {"the box height gives the lines", "aa bb cc dd ee", 0, true, 30, 24, "aa bb cc..."},
        {"a long word splits over lines", "abcdefgh", 0, true, 20, 36, std::nullopt},
        {"or is cut without non-space wrap", "abcdefgh", 0, false, 20, 36, "..."},
        {"nothing fits", "abcdefgh", 0, true, 2, 12, "..."},
        {"a region under 1 pixel never cuts", "abcdefgh", 0, true, 0.5f, 12, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextStyle style;
        style.max_lines = c.max_lines;
        style.non_space_wrap = c.non_space_wrap;
        EXPECT_EQ(text_fit_with_ellipsis(engine_, params(style), style, c.text, c.width, c.height), c.fit);
    }
}

TEST_F(TextMeasure, LineCount) {
    EXPECT_EQ(text_line_count(engine_, params(), "aa bb cc dd ee", 10, true, 30), 3u);
    EXPECT_EQ(text_line_count(engine_, params(), "aa bb cc dd ee", 2, true, 30), 2u);
    EXPECT_EQ(text_line_count(engine_, params(), "a\nb\nc", 2, true, 0), 2u);
    EXPECT_EQ(text_line_count(engine_, params(), "abc", 5, true, 3), 5u);  // a lone glyph too wide
}

// Each character steps the caret by its advance and the glyph gap; markup and the inner bytes
// of a character hold the caret where it was.
TEST_F(TextMeasure, CaretOffsets) {
    testing::shape_fixed(engine_, "é|");
    struct Case {
        std::string_view text;
        std::vector<float> carets;
    };
    const Case cases[] = {
        {"", {0}},
        {"ab", {0, 6, 12}},
        {"a b", {0, 6, 10, 16}},
        {"aé", {0, 6, 6, 12}},
        {"|cff00ff00a|r", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6}},  // "a" ends where the next visible one would start: the end
        {"a||b", {0, 6, 6, 12, 18}},
        {"|r", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_caret_offsets(engine_, params(), c.text), c.carets) << c.text;
    }
}

TEST_F(TextMeasure, LineStarts) {
    struct Case {
        std::string_view text;
        float width;
        std::vector<uint64_t> starts;
    };
    const Case cases[] = {
        {"", 100, {0}},
        {"ab\n", 0, {0, 3}},
        {"ab\n", 100, {0, 3}},
        {"ab cd", 14, {0, 3}},
        {"a||b cd", 20, {0, 5}},  // the escaped pipe is two source bytes
        {"|cff00ff00ab|r cd", 14, {10, 15}},  // the first line starts at its first character
        {"a\n\nb", 100, {0, 2, 3}},
    };
    for (const auto& c : cases) {
        const auto starts = text_line_starts(engine_, params(), c.text, true, c.width);
        EXPECT_EQ(starts.starts, c.starts) << c.text;
        EXPECT_EQ(starts.line_step, 12);
    }
}

}  // namespace
}  // namespace korvath::app::ui_text::layout

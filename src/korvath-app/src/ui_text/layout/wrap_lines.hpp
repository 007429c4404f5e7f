#pragma once
// Breaking markup lines into wrapped lines that fit a width, measured from cached glyph runs.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/text_style.hpp"
#include "ui_text/markup/markup_line.hpp"

namespace korvath::app::ui_text::layout {

struct TextRun {
    std::string text;
    markup::Rgba colour{};
    markup::LinkHandle link;
    bool operator==(const TextRun&) const = default;
};

struct WrappedLine {
    std::vector<TextRun> runs;
    uint64_t start = 0;      // item index where the line begins
    int32_t break_char = -1; // the first character not on the line; -1 at a source line end
    bool forced = false;     // broken where no opportunity was recorded
    bool more = false;       // items follow the line
};

struct WrapResult {
    bool stopped = false;  // a lone character wider than the width ended the layout
    uint64_t stop_index = 0;
    std::vector<WrappedLine> lines;
};

// One character of the markup: inline placeholders are code point 0, and every source line
// ends with a line feed whose segment is -1.
struct TextItem {
    uint32_t code_point = 0;
    uint32_t line = 0;
    int32_t segment = -1;
    uint64_t source = 0;  // source offset of a character or placeholder
};

std::vector<TextItem> text_items(std::span<const markup::MarkupLine> lines);
std::vector<TextRun> line_runs_collect(std::span<const markup::MarkupLine> lines, std::span<const TextItem> items,
                                       uint64_t from, uint64_t to);

// Runs must have been shaped (measure-only) for every character first. `wrap_width` is
// logical; at most `max_lines` lines are produced.
WrapResult wrap_lines(const engine::UiTextEngine& engine, const LayoutParams& params,
                      std::span<const markup::MarkupLine> lines, bool non_space_wrap, float wrap_width,
                      uint64_t max_lines);

}  // namespace korvath::app::ui_text::layout

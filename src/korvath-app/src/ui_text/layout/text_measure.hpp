#pragma once
// Measuring and fitting text with the line breaker's rules, so that a measured width and a
// wrapped layout agree. Every character must have been shaped (measure-only) first; results
// are logical pixels.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/text_style.hpp"
#include "ui_text/layout/wrap_lines.hpp"

namespace korvath::app::ui_text::layout {

struct BlockSize {
    float width = 0;
    float height = 0;
    bool operator==(const BlockSize&) const = default;
};

struct JustifiedPosition {
    float x = 0;
    float y = 0;
    float line_height = 0;
};

struct LineStarts {
    std::vector<uint64_t> starts;  // source offsets where visual lines start; at least one
    float line_step = 0;           // line height plus line gap
};

// left, top, right, bottom; y grows downwards.
using TextRect = std::array<float, 4>;

// Device pixels from the pen origin to where the characters' ink ends.
float text_line_total(const engine::UiTextEngine& engine, const LayoutParams& params,
                      std::span<const uint32_t> code_points);
float wrapped_line_width(const engine::UiTextEngine& engine, const LayoutParams& params,
                         std::span<const TextRun> runs, int32_t break_char);
float text_widest_line(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text);
BlockSize text_measure_block(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                             bool wrap, bool non_space_wrap, float wrap_width);
float text_block_height(const LayoutParams& params, std::string_view text);
// One line of plain text placed in a region: justify_h 0 left, 1 centre, 2 right; justify_v
// 0 top, 1 middle, 2 bottom.
JustifiedPosition text_justify_in_rect(const engine::UiTextEngine& engine, const LayoutParams& params,
                                       std::string_view text, const TextRect& rect, int justify_h, int justify_v);
// The caret's x before each byte of the text (len + 1 values); offsets inside characters or
// markup take the value of the offset before them.
std::vector<float> text_caret_offsets(const engine::UiTextEngine& engine, const LayoutParams& params,
                                      std::string_view text);
LineStarts text_line_starts(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                            bool non_space_wrap, float wrap_width);
uint64_t text_line_count(const engine::UiTextEngine& engine, const LayoutParams& params, std::string_view text,
                         uint64_t max_lines, bool non_space_wrap, float wrap_width);
// The longest prefix that, followed by "...", fits the box; none when the text fits as it is.
// "." must have been shaped too.
std::optional<std::string> text_fit_with_ellipsis(const engine::UiTextEngine& engine, const LayoutParams& params,
                                                  const TextStyle& style, std::string_view text, float wrap_width,
                                                  float box_height);

}  // namespace korvath::app::ui_text::layout

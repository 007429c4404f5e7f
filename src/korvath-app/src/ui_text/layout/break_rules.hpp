#pragma once
// Where a line may break: after hyphen-like punctuation, before the first of a run of spaces,
// and before CJK characters unless opening or closing punctuation holds them together.

#include <cstdint>
#include <optional>

namespace korvath::app::ui_text::layout {

bool break_whitespace(uint32_t code_point);
bool break_opening(uint32_t code_point);
bool break_closing(uint32_t code_point);
bool break_cjk(uint32_t code_point);

// Whether a break may come before `current`, given the previous character that had glyphs.
bool break_before(std::optional<uint32_t> previous, uint32_t current);

}  // namespace korvath::app::ui_text::layout

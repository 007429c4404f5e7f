#pragma once
// Code points of UTF-8 text: a byte that starts no valid sequence reads as U+FFFD.

#include <cstdint>
#include <string>
#include <string_view>

namespace korvath::app::ui_text::layout {

// The code point at `pos`; moves `pos` past it.
uint32_t utf8_next(std::string_view text, size_t& pos);
void utf8_append(std::string& out, uint32_t code_point);

}  // namespace korvath::app::ui_text::layout

#pragma once
// The visible bytes of a markup text, each with the source offset it came from.

#include <string>
#include <string_view>
#include <vector>

namespace korvath::app::ui_text::markup {

struct VisibleText {
    std::string text;             // colour, reset, link and "|n" codes removed; "||" as "|"
    std::vector<size_t> sources;  // per visible byte, its offset in the source text
};

VisibleText markup_visible_offsets(std::string_view text);

}  // namespace korvath::app::ui_text::markup

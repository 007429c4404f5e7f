#pragma once
// The interface's inline markup codes: colours, colour resets, line breaks, escaped pipes and
// hyperlinks. A "|" that starts no valid code is an ordinary character.

#include <cstddef>
#include <string_view>

namespace korvath::app::ui_text::markup {

enum class MarkupTokenKind { Char, ColourStart, ColourReset, LineBreak, Pipe, LinkStart, LinkEnd };

struct MarkupToken {
    MarkupToken(MarkupTokenKind k = MarkupTokenKind::Char, size_t len = 1) : kind(k), length(len) {}

    MarkupTokenKind kind;
    size_t length;               // bytes taken from the text
    float rgb[3] = {0, 0, 0};    // ColourStart
    std::string_view payload;    // LinkStart
};

// The token at `pos`; `pos` must lie inside the text.
MarkupToken markup_next_token(std::string_view text, size_t pos);

}  // namespace korvath::app::ui_text::markup

#pragma once
// Markup text into lines of coloured, linked runs.

#include <string_view>
#include <vector>

#include "ui_text/markup/markup_line.hpp"

namespace korvath::app::ui_text::markup {

// Every line of the text; a line break always starts a new (possibly empty) line.
std::vector<MarkupLine> markup_parse_lines(std::string_view text, const Rgba& default_colour);
// As above, but the empty text gives no lines and an empty last line is dropped.
std::vector<MarkupLine> markup_parse(std::string_view text, const Rgba& default_colour);
// The source lines the layout measures (the same as `markup_parse`).
inline std::vector<MarkupLine> markup_lines(std::string_view text, const Rgba& default_colour) {
    return markup_parse(text, default_colour);
}

}  // namespace korvath::app::ui_text::markup

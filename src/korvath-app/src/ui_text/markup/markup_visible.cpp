#include "ui_text/markup/markup_visible.hpp"

#include "korvath/ui/markup/inline_markup.hpp"

namespace korvath::app::ui_text::markup {

VisibleText markup_visible_offsets(std::string_view text) {
    VisibleText out;
    for (size_t pos = 0; pos < text.size();) {
        using ui::markup::MarkupTokenKind;
        const auto t = *ui::markup::markup_scan_token(text, pos);
        const bool raw_break = t.kind == MarkupTokenKind::Newline && text[pos] != '|';
        if (t.kind == MarkupTokenKind::Char || raw_break) {
            for (size_t i = 0; i < t.length; ++i) {
                out.text.push_back(text[pos + i]);
                out.sources.push_back(pos + i);
            }
        } else if (t.kind == MarkupTokenKind::EscapedPipe) {
            out.text.push_back('|');
            out.sources.push_back(pos);
        }
        pos += t.length;
    }
    return out;
}

}  // namespace korvath::app::ui_text::markup

#include "ui_text/markup/markup_visible.hpp"

#include "ui_text/markup/markup_token.hpp"

namespace korvath::app::ui_text::markup {

VisibleText markup_visible_offsets(std::string_view text) {
    VisibleText out;
    for (size_t pos = 0; pos < text.size();) {
        const MarkupToken t = markup_next_token(text, pos);
        const bool raw_break = t.kind == MarkupTokenKind::LineBreak && text[pos] != '|';
        if (t.kind == MarkupTokenKind::Char || raw_break) {
            for (size_t i = 0; i < t.length; ++i) {
                out.text.push_back(text[pos + i]);
                out.sources.push_back(pos + i);
            }
        } else if (t.kind == MarkupTokenKind::Pipe) {
            out.text.push_back('|');
            out.sources.push_back(pos);
        }
        pos += t.length;
    }
    return out;
}

}  // namespace korvath::app::ui_text::markup

#include "ui_text/markup/markup_token.hpp"

namespace korvath::app::ui_text::markup {
namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

MarkupToken markup_next_token(std::string_view text, size_t pos) {
    const char c = text[pos];
    if (c == '\n') return {MarkupTokenKind::LineBreak, 1};
    if (c == '\r') return {MarkupTokenKind::LineBreak, pos + 1 < text.size() && text[pos + 1] == '\n' ? 2u : 1u};
    if (c != '|' || pos + 1 >= text.size()) return {};
    switch (text[pos + 1]) {
        case '|':
            return {MarkupTokenKind::Pipe, 2};
        case 'n':
        case 'N':
            return {MarkupTokenKind::LineBreak, 2};
        case 'r':
        case 'R':
            return {MarkupTokenKind::ColourReset, 2};
        case 'c':
        case 'C': {
            if (text.size() - pos < 10) return {};
            int digits[8];
            for (int i = 0; i < 8; ++i) {
                digits[i] = hex_digit(text[pos + 2 + static_cast<size_t>(i)]);
                if (digits[i] < 0) return {};
            }
            MarkupToken t{MarkupTokenKind::ColourStart, 10};
            for (int k = 0; k < 3; ++k) t.rgb[k] = static_cast<float>(digits[2 + 2 * k] * 16 + digits[3 + 2 * k]) / 255.0f;
            return t;
        }
        case 'H': {
            const size_t close = text.find("|h", pos + 2);
            if (close == std::string_view::npos || close == pos + 2) return {};
            if (text.substr(close + 2, 2) == "|h") return {};  // an empty display text
            MarkupToken t{MarkupTokenKind::LinkStart, close + 2 - pos};
            t.payload = text.substr(pos + 2, close - pos - 2);
            return t;
        }
        case 'h':
            return {MarkupTokenKind::LinkEnd, 2};
        default:
            return {};
    }
}

}  // namespace korvath::app::ui_text::markup

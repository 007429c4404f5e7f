#include "korvath/ui/markup/inline_markup.hpp"

namespace korvath::ui::markup {
namespace {

std::optional<uint32_t> hex_digit(char c) {
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// The code point and byte length of the character at `position`; a byte that starts no
// complete UTF-8 sequence reads as U+FFFD of length 1.
std::pair<uint32_t, uint32_t> character_at(std::string_view text, size_t position) {
    const auto lead = static_cast<uint8_t>(text[position]);
    uint32_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || position + length > text.size()) return {0xFFFD, 1};
    uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (uint32_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[position + i]);
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (next & 0x3F);
    }
    return {code, length};
}

bool opens_scope(uint8_t kind) {
    return kind == static_cast<uint8_t>(MarkupTokenKind::ColorStart) || kind == static_cast<uint8_t>(MarkupTokenKind::LinkStart);
}

size_t previous_token(const MarkupMap& map, size_t position) {
    while (position > 0 && map[--position].length == 0) {
    }
    return position;
}

}  // namespace

std::optional<uint32_t> markup_color_code(std::string_view bytes) {
    if (bytes.size() < 10) return std::nullopt;
    uint32_t rgb = 0;
    for (size_t i = 2; i < 10; ++i) {
        const auto digit = hex_digit(bytes[i]);
        if (!digit) return std::nullopt;
        if (i >= 4) rgb = (rgb << 4) | *digit;
    }
    return 0xFF000000u | rgb;
}

std::optional<MarkupLink> markup_link_span(std::string_view bytes) {
    const size_t n = bytes.size();
    if (n < 4) return std::nullopt;
    for (size_t i = 0; i + 4 <= n; ++i) {
        if (bytes[i + 2] != '|' || bytes[i + 3] != 'h') continue;
        if (i == 0 || bytes.substr(i + 4, 2) == "|h") return std::nullopt;
        return MarkupLink{bytes.substr(2, i), static_cast<uint32_t>(i + 4)};
    }
    return std::nullopt;
}

std::optional<MarkupToken> markup_scan_token(std::string_view text, size_t position) {
    if (position >= text.size()) return std::nullopt;
    const char c = text[position];
    if (c == '\n') return MarkupToken{MarkupTokenKind::Newline, 0, {}, 1};
    if (c == '\r') {
        return MarkupToken{MarkupTokenKind::Newline, 0, {}, position + 1 < text.size() && text[position + 1] == '\n' ? 2u : 1u};
    }
    const MarkupToken plain_pipe{MarkupTokenKind::Char, '|', {}, 1};
    if (c == '|') {
        if (position + 1 == text.size()) return plain_pipe;
        const std::string_view rest = text.substr(position);
        switch (rest[1]) {
            case 'c':
            case 'C':
                if (const auto color = markup_color_code(rest)) return MarkupToken{MarkupTokenKind::ColorStart, *color, {}, 10};
                return plain_pipe;
            case 'H':
                if (const auto link = markup_link_span(rest)) {
                    return MarkupToken{MarkupTokenKind::LinkStart, 0, link->payload, link->length};
                }
                return plain_pipe;
            case 'h': return MarkupToken{MarkupTokenKind::LinkEnd, 0, {}, 2};
            case 'r':
            case 'R': return MarkupToken{MarkupTokenKind::ColorReset, 0, {}, 2};
            case 'n':
            case 'N': return MarkupToken{MarkupTokenKind::Newline, 0, {}, 2};
            case '|': return MarkupToken{MarkupTokenKind::EscapedPipe, 0, {}, 2};
            default: return plain_pipe;
        }
    }
    const auto [code, length] = character_at(text, position);
    return MarkupToken{MarkupTokenKind::Char, code, {}, length};
}

MarkupMap markup_map_build(std::string_view text) {
    MarkupMap map(text.size() + 1);
    bool in_link = false;
    size_t position = 0;
    while (const auto token = markup_scan_token(text, position)) {
        uint8_t mark = in_link;
        if (token->kind == MarkupTokenKind::LinkStart) {
            in_link = true;
            mark = 1;
        } else if (token->kind == MarkupTokenKind::LinkEnd) {
            in_link = false;
        }
        map[position] = {token->length, static_cast<uint8_t>(token->kind), mark};
        position += token->length;
    }
    return map;
}

std::pair<size_t, size_t> markup_snap_range_to_links(const MarkupMap& map, size_t start, size_t end) {
    const size_t last = map.size() - 1;
    if (start < map.size() && map[start].in_link) {
        size_t at = start;
        while (!opens_scope(map[at].kind)) {
            if (at == 0) break;
            at = previous_token(map, at);
        }
        while (at > 0) {
            const size_t before = previous_token(map, at);
            if (!opens_scope(map[before].kind)) break;
            at = before;
        }
        start = at;
    }
    if (end < map.size() && map[end].in_link) {
        size_t at = end;
        while (at < last && map[at].kind != static_cast<uint8_t>(MarkupTokenKind::LinkEnd)) at += map[at].length;
        while (at < last && (map[at].kind == static_cast<uint8_t>(MarkupTokenKind::LinkEnd) ||
                             map[at].kind == static_cast<uint8_t>(MarkupTokenKind::ColorReset))) {
            at += map[at].length;
        }
        end = at;
    }
    return {start, end};
}

size_t markup_count_letters(std::string_view text) {
    size_t count = 0;
    size_t position = 0;
    while (const auto token = markup_scan_token(text, position)) {
        count += token->kind == MarkupTokenKind::Newline || token->kind == MarkupTokenKind::EscapedPipe ||
                 token->kind == MarkupTokenKind::Char;
        position += token->length;
    }
    return count;
}

}  // namespace korvath::ui::markup

#pragma once
// The inline markup of UI strings: colour codes (|c AARRGGBB ... |r), line breaks (|n, LF,
// CR, CR LF), escaped pipes (||) and hyperlinks (|H payload |h shown text |h). Tokens are
// scanned one at a time without allocating; malformed codes read as plain characters.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace korvath::ui::markup {

enum class MarkupTokenKind : uint8_t {
    ColorStart = 0,
    ColorReset = 1,
    Newline = 2,
    EscapedPipe = 3,
    LinkStart = 4,
    LinkEnd = 5,
    Char = 6,
};

struct MarkupToken {
    MarkupTokenKind kind = MarkupTokenKind::Char;
    uint32_t value = 0;          // ColorStart: 0xFFRRGGBB; Char: the code point
    std::string_view link;       // LinkStart: the payload
    uint32_t length = 0;         // bytes covered
    friend bool operator==(const MarkupToken&, const MarkupToken&) = default;
};

struct MarkupLink {
    std::string_view payload;
    uint32_t length = 0;  // the whole |H...|h code
};

// The colour of a |c code at the start of `bytes`, opaque whatever its alpha digits say.
std::optional<uint32_t> markup_color_code(std::string_view bytes);
// The payload and length of a |H code at the start of `bytes` with a non-empty payload and
// a non-empty shown text.
std::optional<MarkupLink> markup_link_span(std::string_view bytes);
// The token at a character start, or none at the end of the text.
std::optional<MarkupToken> markup_scan_token(std::string_view text, size_t position);

struct MarkupMapEntry {
    uint32_t length = 0;   // of the token starting here; 0 when none does
    uint8_t kind = 0xFF;   // its MarkupTokenKind; 0xFF when none
    uint8_t in_link = 0;   // 1 for a link's start, its shown text and its end
    friend bool operator==(const MarkupMapEntry&, const MarkupMapEntry&) = default;
};
using MarkupMap = std::vector<MarkupMapEntry>;  // one entry per byte, plus the end position

MarkupMap markup_map_build(std::string_view text);
// The range widened so that neither end lies inside a hyperlink.
std::pair<size_t, size_t> markup_snap_range_to_links(const MarkupMap& map, size_t start, size_t end);

// The characters the text shows: line breaks, escaped pipes and characters count; colour
// and hyperlink codes do not.
size_t markup_count_letters(std::string_view text);

}  // namespace korvath::ui::markup

#include <gtest/gtest.h>

#include "korvath/ui/markup/inline_markup.hpp"

namespace korvath::ui::markup {
namespace {

using K = MarkupTokenKind;

struct Scanned {
    K kind;
    uint32_t value;
    uint32_t length;
    friend bool operator==(const Scanned&, const Scanned&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Scanned& s) {
        return out << int(s.kind) << '/' << std::hex << s.value << std::dec << '/' << s.length;
    }
};

std::vector<Scanned> scan(std::string_view text) {
    std::vector<Scanned> tokens;
    size_t position = 0;
    while (const auto token = markup_scan_token(text, position)) {
        tokens.push_back({token->kind, token->kind == K::ColorStart || token->kind == K::Char ? token->value : 0,
                          token->length});
        position += token->length;
    }
    return tokens;
}

TEST(MarkupInline, Tokens) {
    const Scanned pipe{K::Char, '|', 1};
    const struct {
        const char* text;
        std::vector<Scanned> tokens;
    } cases[] = {
        {"|cff00ff00g|r", {{K::ColorStart, 0xFF00FF00, 10}, {K::Char, 'g', 1}, {K::ColorReset, 0, 2}}},
        {"|c00ff0000x", {{K::ColorStart, 0xFFFF0000, 10}, {K::Char, 'x', 1}}},
        {"|CFFFFFFFF|R", {{K::ColorStart, 0xFFFFFFFF, 10}, {K::ColorReset, 0, 2}}},
        {"|cZZ", {pipe, {K::Char, 'c', 1}, {K::Char, 'Z', 1}, {K::Char, 'Z', 1}}},
        {"a||b", {{K::Char, 'a', 1}, {K::EscapedPipe, 0, 2}, {K::Char, 'b', 1}}},
        {"x|", {{K::Char, 'x', 1}, pipe}},
        {"\r\n\n\r|N", {{K::Newline, 0, 2}, {K::Newline, 0, 1}, {K::Newline, 0, 1}, {K::Newline, 0, 2}}},
        {"|Hi:1|h[S]|h",
         {{K::LinkStart, 0, 7}, {K::Char, '[', 1}, {K::Char, 'S', 1}, {K::Char, ']', 1}, {K::LinkEnd, 0, 2}}},
        {"|H|h", {pipe, {K::Char, 'H', 1}, {K::LinkEnd, 0, 2}}},
        {"|Hi|h|h", {pipe, {K::Char, 'H', 1}, {K::Char, 'i', 1}, {K::LinkEnd, 0, 2}, {K::LinkEnd, 0, 2}}},
        {"|hx|q", {{K::LinkEnd, 0, 2}, {K::Char, 'x', 1}, pipe, {K::Char, 'q', 1}}},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {{K::Char, 0xE9, 2}, {K::Char, 0x20AC, 3}, {K::Char, 0x1F600, 4}}},
        {"\xE2\x82", {{K::Char, 0xFFFD, 1}, {K::Char, 0xFFFD, 1}}},  // a cut character never reads past the end
    };
    for (const auto& c : cases) EXPECT_EQ(scan(c.text), c.tokens) << c.text;
    EXPECT_EQ(markup_scan_token("|Hitem:123|h[Sword]|h", 0)->link, "item:123");
}

TEST(MarkupInline, MapMarksLinksAndSnapsRanges) {
    const MarkupMap map = markup_map_build("a|Hi|hX|hb");
    const std::vector<MarkupMapEntry> expected{
        {1, 6, 0}, {5, 4, 1}, {0, 0xFF, 0}, {0, 0xFF, 0}, {0, 0xFF, 0}, {0, 0xFF, 0},
        {1, 6, 1}, {2, 5, 1}, {0, 0xFF, 0}, {1, 6, 0},    {0, 0xFF, 0},
    };
    EXPECT_EQ(map, expected);
    EXPECT_EQ(markup_map_build("\xC3\xA9")[1], (MarkupMapEntry{0, 0xFF, 0}));

    const std::string_view text = "|cffff8000|Hitem:1|h[X]|h|r";
    const MarkupMap linked = markup_map_build(text);
    const size_t x = text.find('X');
    EXPECT_EQ(markup_snap_range_to_links(linked, x, x), std::make_pair(size_t{0}, text.size()));
    EXPECT_EQ(markup_snap_range_to_links(map, 0, 9), std::make_pair(size_t{0}, size_t{9}));
    EXPECT_EQ(markup_snap_range_to_links(map, 6, 6), std::make_pair(size_t{1}, size_t{9}));
}

TEST(MarkupInline, LetterCounts) {
    const struct {
        const char* text;
        size_t letters;
    } cases[] = {
        {"", 0},         {"|cff00ff00abc|r", 3}, {"|cff00abc|r", 9}, {"||", 1},
        {"\n", 1},       {"\r\n", 1},            {"\xC3\xA9", 1},    {"|Hitem:1|h[Sword]|h", 7},
    };
    for (const auto& c : cases) EXPECT_EQ(markup_count_letters(c.text), c.letters) << c.text;
}

}  // namespace
}  // namespace korvath::ui::markup

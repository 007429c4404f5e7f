// Markup codes into lines of runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui_text/markup/markup_parse.hpp"

namespace korvath::app::ui_text::markup {
namespace {

constexpr Rgba kWhiteHalf = {1, 1, 1, 0.5f};

// Each line as its runs' texts joined by "/", codes in brackets when non-zero.
std::vector<std::string> shape(const std::vector<MarkupLine>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (size_t i = 0; i < line.size(); ++i) {
            if (i) s += "/";
            s += line[i].text;
            if (line[i].codes) s += "[" + std::to_string(line[i].codes) + "]";
        }
        out.push_back(s);
    }
    return out;
}

TEST(MarkupParse, LinesRunsAndCodes) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"abc", {"abc"}},
        {"abc\n", {"abc"}},
        {"\nabc", {"", "abc"}},
        {"a\r\nb\rc|nd|Ne", {"a", "b", "c", "d", "e"}},
        {"|cff00ff00hi|rthere", {"hi[1]/there[1]"}},
        {"|r", {"[1]"}},
        {"abc\n|r", {"abc", "[1]"}},
        {"|cff00ffx", {"|cff00ffx"}},
        {"a||b", {"a|b"}},
        {"a|", {"a|"}},
        {"|Hitem:1|h[Sword]|h", {"[Sword][1]/[1]"}},
        {"|H|hx|h", {"|H/x[1]/[1]"}},
        {"|Hitem:1|h|h", {"|Hitem:1/[2]"}},
        {"|Hitem:1", {"|Hitem:1"}},
        {"x|hy", {"x/y[1]"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shape(markup_parse(c.text, kWhiteHalf)), c.lines) << c.text;
    }
    EXPECT_EQ(markup_parse_lines("abc\n", kWhiteHalf).size(), 2u);
}

TEST(MarkupParse, ColoursKeepTheDefaultAlpha) {
    const auto lines = markup_parse("|cff00ff00hi|Rthere", kWhiteHalf);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].colour, (Rgba{0, 1, 0, 0.5f}));
    EXPECT_EQ(lines[0][1].colour, kWhiteHalf);
}

TEST(MarkupParse, HyperlinksShareOneLinkAcrossColours) {
    const auto lines = markup_parse("a|Hitem:1|h[So|cffff0000rd]|h|rb", kWhiteHalf);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 4u);
    EXPECT_EQ(lines[0][0].link, nullptr);
    ASSERT_NE(lines[0][1].link, nullptr);
    EXPECT_EQ(lines[0][1].link, lines[0][2].link);
    EXPECT_EQ(lines[0][1].link->payload, "item:1");
    EXPECT_EQ(lines[0][1].link->text, "|Hitem:1|h[Sord]|h");
    EXPECT_EQ(lines[0][3].link, nullptr);

    // A link opened again drops the first one; a line break inside keeps both lines linked.
    const auto reopened = markup_parse("|Ha|hx|Hb|hy|h", kWhiteHalf);
    EXPECT_EQ(reopened[0][0].link, nullptr);
    EXPECT_EQ(reopened[0][1].link->payload, "b");
    const auto broken = markup_parse("|Ha|hx\ny|h", kWhiteHalf);
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0][0].link, broken[1][0].link);
    EXPECT_NE(broken[0][0].link, nullptr);
}

}  // namespace
}  // namespace korvath::app::ui_text::markup

// Line breaking on glyph runs of fixed widths (fixed_runs.hpp).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fixed_runs.hpp"
#include "korvath/testing/ttf/ttf_builder.hpp"
#include "ui_text/layout/break_rules.hpp"
#include "ui_text/layout/line_pen.hpp"
#include "ui_text/layout/utf8_chars.hpp"
#include "ui_text/layout/wrap_lines.hpp"

namespace korvath::app::ui_text::layout {
namespace {

constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

struct Wrapped {
    std::vector<std::string> texts;
    WrapResult result;
};

class WrapLines : public ::testing::Test {
protected:
    WrapLines() {
        engine_.fonts.resize(1);
        params_ = layout_params_from(TextStyle{}, 1.0f, 0, 12);
    }

    // Source lines split at line feeds, one white segment each; every character shaped.
    Wrapped wrap(std::string_view text, float width, bool non_space_wrap = true, uint64_t max = kNoLimit) {
        std::vector<markup::MarkupLine> lines;
        size_t from = 0;
        for (;;) {
            const size_t lf = text.find('\n', from);
            lines.push_back({{std::string(text.substr(from, lf - from)), {1, 1, 1, 1}, nullptr, 0, 0, 0, {}}});
            if (lf == std::string_view::npos) break;
            from = lf + 1;
        }
        testing::shape_fixed(engine_, text);
        Wrapped out;
        out.result = wrap_lines(engine_, params_, lines, non_space_wrap, width, max);
        for (const auto& line : out.result.lines) {
            std::string joined;
            for (const auto& run : line.runs) joined += run.text;
            out.texts.push_back(joined);
        }
        return out;
    }

    engine::UiTextEngine engine_;
    LayoutParams params_;
};

using Lines = std::vector<std::string>;

TEST_F(WrapLines, BreaksAtTheLastOpportunity) {
    struct Case {
        std::string_view name, text;
        float width;
        Lines lines;
        std::vector<int32_t> break_chars;
        std::vector<bool> forced;
    };
    const Case cases[] = {
        {"after a hyphen", "a-b", 15, {"a-", "b"}, {'b', -1}, {false, false}},
        {"spaces at the break are dropped", "ab   cd", 14, {"ab", "cd"}, {' ', -1}, {false, false}},
        {"fits", "ab cd", 100, {"ab cd"}, {-1}, {false}},
        {"an overlong word splits where it overflows", "abcdefgh", 20, {"abc", "def", "gh"}, {'d', 'g', -1},
         {true, true, false}},
        {"opening and closing punctuation hold to their neighbours", "（テスト）", 12, {"（テ", "ス", "ト）"},
         {0x30B9, 0x30C8, -1}, {false, false, false}},
        {"an empty source line", "a\n\nb", 100, {"a", "", "b"}, {-1, -1, -1}, {false, false, false}},
        {"a slash breaks after it", "ab/cd", 20, {"ab/", "cd"}, {'c', -1}, {false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto w = wrap(c.text, c.width);
        EXPECT_FALSE(w.result.stopped);
        EXPECT_EQ(w.texts, c.lines);
        std::vector<int32_t> breaks;
        std::vector<bool> forced;
        for (const auto& line : w.result.lines) {
            breaks.push_back(line.break_char);
            forced.push_back(line.forced);
        }
        EXPECT_EQ(breaks, c.break_chars);
        EXPECT_EQ(forced, c.forced);
    }
}

// After a forced break the next line's first opportunity counts only with non-space wrap.
TEST_F(WrapLines, ForcedBreakSuppressesTheNextOpportunityWithoutNonSpaceWrap) {
    EXPECT_EQ(wrap("abcd ef gh", 20, true).texts, (Lines{"abc", "d", "ef", "gh"}));
    EXPECT_EQ(wrap("abcd ef gh", 20, false).texts, (Lines{"abc", "d e", "f gh"}));
}

TEST_F(WrapLines, LoneCharacterWiderThanTheWidthStops) {
    const auto w = wrap("ab a", 3);
    EXPECT_TRUE(w.result.stopped);
    EXPECT_EQ(w.result.stop_index, 0u);
    EXPECT_TRUE(w.texts.empty());

    // A lone space wider than the width is skipped with an empty line instead.
    const auto lead = wrap("  a", 0.5f);
    EXPECT_TRUE(lead.result.stopped);
    EXPECT_EQ(lead.texts, (Lines{""}));
    EXPECT_EQ(lead.result.stop_index, 2u);
}

TEST_F(WrapLines, LineLimitAndMore) {
    const auto one = wrap("ab cd", 14, true, 1);
    EXPECT_EQ(one.texts, (Lines{"ab"}));
    EXPECT_TRUE(one.result.lines[0].more);
    const auto all = wrap("ab\ncd", 100);
    ASSERT_EQ(all.result.lines.size(), 2u);
    EXPECT_TRUE(all.result.lines[0].more);
    EXPECT_FALSE(all.result.lines[1].more);
    EXPECT_EQ(all.result.lines[1].start, 3u);
}

TEST_F(WrapLines, ControlCharactersAreTransparent) {
    // A tab moves nothing: "a\tb" ends its ink at 6 + 4. A character without glyphs after the
    // last one still leaves the gap of a following character: 6 + 5 + 1.
    EXPECT_EQ(wrap("a\tb", 10).texts, (Lines{"a\tb"}));
    EXPECT_EQ(wrap("a\tb\x01", 12).texts, (Lines{"a\tb\x01"}));
    EXPECT_EQ(wrap("a\tb\x01", 11).texts, (Lines{"a\t", "b\x01"}));
}

TEST_F(WrapLines, RunsFollowColourAndLink) {
    const auto link = std::make_shared<const markup::MarkupLink>(markup::MarkupLink{"item:1", ""});
    const std::vector<markup::MarkupLine> lines = {
        {{"ab", {1, 0, 0, 1}, nullptr, 0, 0, 0, {}}, {"c", {1, 0, 0, 1}, nullptr, 2, 0, 0, {}}, {"d", {1, 0, 0, 1}, link, 0, 0, 0, {}},
         {"é", {0, 1, 0, 1}, link, 0, 0, 0, {}}}};
    const auto items = text_items(lines);
    ASSERT_EQ(items.size(), 8u);  // a b, two placeholders, c d é, line feed
    EXPECT_EQ(items[2].code_point, 0u);
    EXPECT_EQ(items[6].code_point, 0xE9u);
    const auto runs = line_runs_collect(lines, items, 0, items.size());
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "abc");
    EXPECT_EQ(runs[1].text, "d");
    EXPECT_EQ(runs[1].link, link);
    EXPECT_EQ(runs[2].text, "é");
}

TEST(BreakRules, Opportunities) {
    struct Case {
        std::optional<uint32_t> previous;
        uint32_t current;
        bool allowed;
    };
    const Case cases[] = {
        {'-', 'b', true},       {':', ' ', true},        {std::nullopt, 'a', false}, {' ', ' ', false},
        {'a', ' ', true},       {'a', 0x3000, true},     {'a', 'b', false},          {0xFF08, 0x30C6, false},
        {0x30C8, 0xFF09, false}, {0x30C6, 0x30B9, true}, {'a', 0x30C6, true},        {'(', 0x30C6, false},
        {'a', 0x1100, true},    {'a', 0x1F600, false},   {0x1F600, 0x3042, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(break_before(c.previous, c.current), c.allowed)
            << (c.previous ? *c.previous : 0) << " before " << c.current;
    }
    // Whitespace looks at the full code point: U+10020 is not a space.
    EXPECT_TRUE(break_whitespace(0x20));
    EXPECT_FALSE(break_whitespace(0x10020));
    EXPECT_TRUE(break_whitespace(0x2029));
}

// With the face's own kerning: at pixel size 64 the pair (A, V) of -100 units takes 3.125
// pixels off the step, rounded up: 38 + 1 - 3.125 -> 36.
TEST(LinePen, KernsPairsOfTheRecordsOwnFace) {
    using namespace korvath::testing;
    auto face = engine::sfnt_face_parse(ttf_build(ttf_sample_font()));
    ASSERT_TRUE(face);
    engine::UiTextEngine eng;
    eng.fonts.push_back({});
    eng.fonts[0].face_id = {1, 0};
    eng.fonts[0].own_face = std::make_shared<const engine::SfntFace>(std::move(*face));
    const auto& own = *eng.fonts[0].own_face;
    auto piece = [&](uint16_t glyph, engine::FaceId id) {
        const auto m = engine::sfnt_glyph_metrics(own, glyph, 64);
        engine::GlyphPiece p{m.advance, m.ink_right, 0, {}, glyph};
        p.raster_key.face = id;
        return p;
    };
    const LayoutParams params = layout_params_from(TextStyle{}, 1.0f, 0, 64);
    const float v_ink = piece(kTtfSampleTriangle, {1, 0}).ink_right;
    for (engine::FaceId id : {engine::FaceId{1, 0}, engine::FaceId{2, 0}}) {
        eng.glyph_runs[{0, 64, 'A'}] = {piece(kTtfSampleSquare, id)};
        eng.glyph_runs[{0, 64, 'V'}] = {piece(kTtfSampleTriangle, id)};
        LinePen pen(eng, params);
        ASSERT_TRUE(pen.feed('A'));
        ASSERT_TRUE(pen.feed('V'));
        EXPECT_EQ(pen.right_edge(-1), (id.source == 1 ? 36 : 39) + v_ink);
    }
    LinePen pen(eng, params);
    pen.feed('A');
    EXPECT_EQ(pen.right_edge('V'), 39);  // faces differ from the record's: no kerning
}

}  // namespace
}  // namespace korvath::app::ui_text::layout

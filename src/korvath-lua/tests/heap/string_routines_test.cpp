// The heap's string routines: substring and case-mapped copies, the single pattern item,
// capture stepping, name lists and numeral digits.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "korvath/lua/heap_strings.hpp"
#include "korvath/lua/stdlib/libraries.hpp"

using namespace korvath::lua;

namespace {

std::string mapped(VmHeap& h, std::string_view in, std::uint32_t (*map)(std::uint32_t)) {
    return std::string(h.str(heap_intern_mapped(h, heap_intern(h, in), map).id));
}

std::uint32_t identity(std::uint32_t c) { return c; }
// Shows the two invalid marks and drops 'x' (a result of 2^31 or more appends nothing).
std::uint32_t show_marks(std::uint32_t c) {
    if (c == 0x80000000u) return '?';
    if (c == 0xFFFFFFFFu) return '!';
    if (c == 'x') return 0x80000000u;
    return c;
}
// Only the low byte of the result counts on the byte-by-byte path.
std::uint32_t wide_a(std::uint32_t c) { return c == 'a' ? 0x1E1 : c; }

TEST(HeapInternMapped, AsciiAndUtf8Rules) {
    const struct {
        std::string in;
        std::uint32_t (*map)(std::uint32_t);
        std::string out;
    } cases[] = {
        {"abc XYZ 123!~", &latin1_to_upper, "ABC XYZ 123!~"},
        {"ABC", &latin1_to_lower, "abc"},
        {"", &latin1_to_upper, ""},
        {"abc", &wide_a, "\xE1" "bc"},
        {"caf\xC3\xA9 \xC3\xB7", &latin1_to_upper, "CAF\xC3\x89 \xC3\x97"},
        {"\xC3\x80" "B", &latin1_to_lower, "\xC3\xA0" "b"},
        {"\xC3\xBF \xC4\x80 \xE2\x82\xAC", &latin1_to_upper, "\xC3\xBF \xC4\x80 \xE2\x82\xAC"},
        {std::string("a\0B", 3), &latin1_to_lower, "a"},
        {std::string("\xC3\xA9\0xyz", 5), &latin1_to_upper, "\xC3\x89"},
        {"a\x80" "b", &latin1_to_upper, "AB"},
        {"a\xFE\xFF" "b", &latin1_to_upper, "AB"},
        {"\xC3" "Ab", &latin1_to_lower, "b"},
        {"ab\xC3", &latin1_to_upper, "AB"},
        {"\xC9", &latin1_to_lower, ""},
        {"\xC1\x81", &latin1_to_lower, "a"},  // an overlong form is taken as it comes
        {"\xF8\x88\x80\x80\x80", &identity, "\xF8\x88\x80\x80\x80"},          // 2^21: 5 bytes
        {"\xFB\xBF\xBF\xBF\xBF", &identity, "\xFB\xBF\xBF\xBF\xBF"},          // 2^26 - 1
        {"\xFC\x84\x80\x80\x80\x80", &identity, "\xFC\x84\x80\x80\x80\x80"},  // 2^26: 6 bytes
        {"\xFD\xBF\xBF\xBF\xBF\xBF", &identity, "\xFD\xBF\xBF\xBF\xBF\xBF"},  // 2^31 - 1
        {"a\x80" "b\xC3\xA9x\xC3", &show_marks, "a?b\xC3\xA9!"},
        {std::string("\xC3\0", 2), &show_marks, "!"},
    };
    VmHeap h;
    for (const auto& c : cases) EXPECT_EQ(mapped(h, c.in, c.map), c.out) << c.in;
}

TEST(HeapInternMapped, ScratchVectorIsReturnedWithItsCapacity) {
    VmHeap h;
    const std::string big(5000, 'q');
    const StrRef r = heap_intern_mapped(h, heap_intern(h, big), &latin1_to_upper);
    EXPECT_EQ(h.str(r.id), std::string(5000, 'Q'));
    EXPECT_TRUE(h.scratch.empty());
    EXPECT_GE(h.scratch.capacity(), 5000u);
    // Interned: the same text gives the same string.
    EXPECT_EQ(heap_intern(h, std::string(5000, 'Q')), r);
}

TEST(HeapInternSubstring, InternsTheRange) {
    VmHeap h;
    const StrRef s = heap_intern(h, "the quick brown fox jumps over the lazy dog");
    EXPECT_EQ(heap_intern_substring(h, s, 4, 9), heap_intern(h, "quick"));
    EXPECT_EQ(h.str(heap_intern_substring(h, s, 40, 43).id), "dog");
    EXPECT_EQ(h.str(heap_intern_substring(h, s, 5, 5).id), "");
    EXPECT_TRUE(h.scratch.empty());
}

TEST(HeapInternSubstringDeathTest, RangeOutsideTheStringStops) {
    VmHeap h;
    const StrRef s = heap_intern(h, "abc");
    EXPECT_DEATH(heap_intern_substring(h, s, 2, 4), "substring outside its string");
    EXPECT_DEATH(heap_intern_substring(h, s, 2, 1), "substring outside its string");
}

TEST(PatternSingleMatch, ClassesSetsAndLiterals) {
    const struct {
        std::string pattern;
        unsigned char c;
        bool matches;
    } cases[] = {
        {"%a", 'x', true},   {"%A", 'x', false},  {"%d", '7', true},   {"%D", '7', false},
        {"%z", 0, true},     {"%s", '\t', true},  {"%p", '!', true},   {"%x", 'F', true},
        {"%.", '.', true},   {"%q", 'q', true},   {"%a", 200, false},  {"%A", 200, true},
        {"%P", 200, true},   {"%C", 200, true},   {".", 0, true},      {".", 255, true},
        {"a", 'a', true},    {"a", 'b', false},   {"[a-]", '-', true}, {"[a-]", 'a', true},
        {"[a-]", 'b', false}, {"[-a]", '-', true}, {"[a-c]", 'b', true}, {"[^a-c]", 'b', false},
        {"[^a-c]", 'd', true}, {"[%d_]", '_', true}, {"[%d_]", '3', true}, {"[%d_]", 'x', false},
        {"[]]", ']', true},  {"[^]]", ']', false}, {"[^]]", 'x', true}, {"[%a-z]", '-', true},
        {"[\x80-\xFF]", 200, true}, {"[\x80-\xFF]", 'a', false},
    };
    for (const auto& c : cases) {
        // The item ends at the pattern's end (just past the `]` of a set).
        EXPECT_EQ(pattern_single_match(c.pattern, c.c, 0, c.pattern.size()), c.matches)
            << c.pattern << " against " << int(c.c);
    }
}

TEST(PatternSingleMatch, AnItemAtThePatternEndMatchesOnlyTheZeroByte) {
    EXPECT_TRUE(pattern_single_match("a", 0, 1, 2));
    EXPECT_FALSE(pattern_single_match("a", 'a', 1, 2));
}

// Runs the matcher over every start position and gives the captures of the first match.
struct Captured {
    std::vector<std::string> values;  // numbers as "#n", strings as they are
    const char* error = nullptr;
};

Captured captures_of(VmHeap& h, const std::string& subject, const std::string& pattern) {
    PatternMatch ms(subject, pattern, 0);
    for (std::size_t s = 0; s <= subject.size(); ++s) {
        ms.level = 0;
        if (match_pattern(ms, s, 0).kind != MatchResult::Match) continue;
        CaptureIterator it(ms, h);
        const CaptureList list = string_captures(it);
        Captured out;
        out.error = it.error;
        for (std::uint32_t i = 0; i < list.size(); ++i) {
            const VmValue v = list[i];
            out.values.push_back(v.is_number() ? "#" + std::to_string(int(v.as_number()))
                                               : std::string(h.str(v)));
        }
        return out;
    }
    ADD_FAILURE() << "no match of " << pattern;
    return {};
}

TEST(StringCaptures, ValuesInOrderOrTheUnfinishedError) {
    const struct {
        std::string subject, pattern;
        std::vector<std::string> values;
        const char* error;
    } cases[] = {
        {"hello", "()(ll)", {"#3", "ll"}, nullptr},
        {"hello", "()h", {"#1"}, nullptr},
        {"hello", "ll", {}, nullptr},
        {"key = value", "(%w+) = (%w+)", {"key", "value"}, nullptr},
        {"abc", "(a)(b(c)", {"a"}, "unfinished capture"},  // stops before the open one
        {"a", "(a", {}, "unfinished capture"},
    };
    VmHeap h;
    for (const auto& c : cases) {
        const Captured got = captures_of(h, c.subject, c.pattern);
        EXPECT_EQ(got.values, c.values) << c.pattern;
        if (c.error == nullptr) {
            EXPECT_EQ(got.error, nullptr) << c.pattern;
        } else {
            ASSERT_NE(got.error, nullptr) << c.pattern;
            EXPECT_STREQ(got.error, c.error);
        }
    }
}

TEST(StringCaptures, NextCaptureStepsAndEnds) {
    VmHeap h;
    const std::string subject = "xay";
    PatternMatch ms(subject, "()(a)", 0);
    ASSERT_EQ(match_pattern(ms, 1, 0).kind, MatchResult::Match);
    CaptureIterator it(ms, h);
    CaptureStep step = pattern_next_capture(it);
    ASSERT_EQ(step.kind, CaptureStep::Value);
    EXPECT_EQ(step.value.as_number(), 2.0);
    step = pattern_next_capture(it);
    ASSERT_EQ(step.kind, CaptureStep::Value);
    EXPECT_EQ(step.value, heap_intern(h, "a").value());
    EXPECT_EQ(pattern_next_capture(it).kind, CaptureStep::End);
    // Started past its first capture, the list holds only the rest.
    CaptureIterator rest(ms, h);
    rest.next = 1;
    EXPECT_EQ(string_captures(rest).size(), 1u);
}

TEST(InternNameList, FirstNameThenLocalsThenUpvalues) {
    VmHeap h;
    std::vector<LocalVarRecord> locals(2);
    locals[0].name = std::make_shared<const std::string>("i");
    locals[1].name = std::make_shared<const std::string>("total");
    const std::vector<std::shared_ptr<const std::string>> upvalues{
        std::make_shared<const std::string>("self")};
    std::vector<VmValue> out{kNil};
    intern_name_list(h, "=chunk", locals, upvalues, out);
    ASSERT_EQ(out.size(), 5u);
    EXPECT_TRUE(out[0].is_nil());  // appended, never replaced
    EXPECT_EQ(out[1], heap_intern(h, "=chunk").value());
    EXPECT_EQ(out[2], heap_intern(h, "i").value());
    EXPECT_EQ(out[3], heap_intern(h, "total").value());
    EXPECT_EQ(out[4], heap_intern(h, "self").value());
    out.clear();
    intern_name_list(h, std::nullopt, locals, {}, out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(DigitsBuilder, LeadThenOnlyDigits) {
    const struct {
        std::optional<std::uint32_t> lead;
        std::string range, out;
    } cases[] = {
        {std::nullopt, "12.5e3", "1253"},
        {'.', "0012", ".0012"},
        {'.', "4.75", ".475"},
        {0xE9, "7a8", "\xC3\xA9" "78"},
        {std::nullopt, "", ""},
        {'-', "+-. ", "-"},
    };
    for (const auto& c : cases) {
        std::string out = "0";
        digits_builder(c.lead, c.range, out);
        EXPECT_EQ(out, "0" + c.out) << c.range;
    }
}

}  // namespace

#include <string>

#include <gtest/gtest.h>

#include "korvath/lua/heap_strings.hpp"
#include "korvath/lua/stdlib/pattern.hpp"

namespace korvath::lua {
namespace {

// find() without the VM: "first-last cap..." (1-based), "nil", or "error: message".
std::string find(const std::string& subject, const std::string& pattern) {
    std::size_t p = 0;
    bool anchor = !pattern.empty() && pattern[0] == '^';
    if (anchor) p = 1;
    PatternMatch ms(subject, pattern, 0);
    for (std::size_t s = 0; s <= subject.size(); ++s) {
        ms.level = 0;
        const MatchResult r = match_pattern(ms, s, p);
        if (r.kind == MatchResult::Error) return std::string("error: ") + r.error;
        if (r.kind == MatchResult::Match) {
            std::string out = std::to_string(s + 1) + "-" + std::to_string(r.end);
            VmHeap heap;
            CaptureIterator it(ms, heap);
            const CaptureList list = string_captures(it);
            if (it.error != nullptr) return std::string("error: ") + it.error;
            for (uint32_t i = 0; i < list.size(); ++i) {
                const VmValue v = list[i];
                out += " " + (v.is_number() ? std::to_string(static_cast<int>(v.as_number()))
                                            : "'" + std::string(heap.str(v)) + "'");
            }
            return out;
        }
        if (anchor) break;
    }
    return "nil";
}

TEST(PatternMatcher, ItemsSetsAndQuantifiers) {
    const struct {
        std::string subject, pattern, result;
    } cases[] = {
        {"]", "[]]", "1-1"},
        {"]x", "[^]]", "2-2"},
        {"-", "[a-]", "1-1"},
        {"a", "[a-]", "1-1"},
        {"-", "[%a-z]", "1-1"},
        {"z", "[%a-z]", "1-1"},
        {"5", "[%a-z]", "nil"},
        {"THE (quick) fox", "%f[%w]%w+", "1-3"},
        {"THE (quick) fox", "%f[%a]%a+%f[%A]", "1-3"},
        {"abc", "%f[%z]", "4-3"},
        {"(a(b)c)d", "%b()", "1-7"},
        {"(a(b", "%b()", "nil"},
        {"xay", "%bxy", "1-3"},
        {"flaaap", "()aa()", "3-4 3 5"},
        {"hello world", "(o)(.-)(o)", "5-8 'o' ' w' 'o'"},
        {"abab", "(ab)%1", "1-4 'ab'"},
        {"aa", "()a%1", "nil"},
        {"a", std::string("a\0b", 3), "1-1"},
        {"a$b", "a$b", "1-3"},
        {"x^y", "x^y", "1-3"},
        {"^", "[x^]", "1-1"},
        {"abc", "^b", "nil"},
        {"abc", "c$", "3-3"},
        {"aaab", "a-b", "1-4"},
        {"aaa", "a*", "1-3"},
        {"baaa", "a+", "2-4"},
        {"ab", "a?b", "1-2"},
        {"b", "a?b", "1-1"},
        {"abc", "(x*)", "1-0 ''"},
        {std::string("a\0b", 3), "%z", "2-2"},
        {"\xC8", "%a", "nil"},
        {"\xC8", "%p", "nil"},
        {"\xC8", "[%A][%P]?", "1-1"},
        {"\xC8", "%C", "1-1"},
        {"a.b", "%.", "2-2"},
        {"  x", "%s*()", "1-2 3"},
    };
    for (const auto& c : cases) EXPECT_EQ(find(c.subject, c.pattern), c.result) << c.pattern;
}

TEST(PatternMatcher, ErrorsAndLimits) {
    const struct {
        std::string subject, pattern, result;
    } cases[] = {
        {"a", "a%", "error: malformed pattern (ends with `%')"},
        {"a", "[a", "error: malformed pattern (missing `]')"},
        {"a", "[]", "error: malformed pattern (missing `]')"},
        {"a", "%fx", "error: missing `[' after `%f' in pattern"},
        {"a", "%b(", "error: unbalanced pattern"},
        {"a", "%0", "error: invalid capture index"},
        {"a", "%1", "error: invalid capture index"},
        {"aa", "(a%1)", "error: invalid capture index"},
        {"a", "a)", "error: invalid pattern capture"},
        {"a", "(a", "error: unfinished capture"},
        {"b", "a[", "nil"},  // never reaches the faulty set
    };
    for (const auto& c : cases) EXPECT_EQ(find(c.subject, c.pattern), c.result) << c.pattern;

    std::string subject(33, 'a');
    std::string pattern;
    for (int i = 0; i < 32; ++i) pattern += "(a)";
    EXPECT_EQ(find(subject, pattern).substr(0, 5), "1-32 ");
    EXPECT_EQ(find(subject, pattern + "(a)"), "error: too many captures");
}

TEST(PatternMatcher, DeepRecursionStopsWithPatternTooComplex) {
    const std::string subject(200000, 'a');
    std::string pattern;
    for (int i = 0; i < 50000; ++i) pattern += "a?";
    EXPECT_EQ(find(subject, pattern), "error: pattern too complex");
}

}  // namespace
}  // namespace korvath::lua

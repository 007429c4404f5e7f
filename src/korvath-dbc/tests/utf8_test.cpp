#include <gtest/gtest.h>

#include "korvath/dbc/utf8.hpp"

namespace korvath::dbc {
namespace {

TEST(Utf8Lossy, ReplacesEachMaximalInvalidPrefixOnce) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string in, out;
    };
    std::vector<Case> cases = {
        {"plain", "plain"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\x80z", "a" + r + "z"},
        {"\xE2\x82z", r + "z"},             // cut three-byte sequence: one replacement
        {"\xF0\x9F\x98", r},                // cut four-byte sequence at the end
        {"\xED\xA0\x80", r + r + r},        // surrogate: each byte alone
        {"\xC0\xAF", r + r},                // overlong
        {"\xF5\x80", r + r},
    };
    for (auto& c : cases) {
        EXPECT_EQ(utf8_lossy(c.in), c.out) << c.in;
        EXPECT_EQ(utf8_valid(c.in), c.in == c.out) << c.in;
    }
}

}  // namespace
}  // namespace korvath::dbc

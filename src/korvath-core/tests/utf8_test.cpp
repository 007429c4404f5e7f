#include "korvath/core/utf8.hpp"

#include <gtest/gtest.h>

namespace korvath::utf8 {
namespace {

TEST(Utf8, LossyReplacesEachMaximalInvalidPrefixOnce) {
    struct Case {
        std::string_view in;
        std::string_view want;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"\xC0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD"},                   // overlong lead: two bytes
        {"\xE2\x82" "x", "\xEF\xBF\xBDx"},                          // cut 3-byte sequence
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},   // surrogate
        {"\xF0\x9F\x98", "\xEF\xBF\xBD"},                           // ends inside
        {"\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(lossy(c.in), c.want) << testing::PrintToString(c.in);
}

TEST(Utf8, FirstInvalidGivesIndexAndLength) {
    EXPECT_FALSE(first_invalid("ok \xC3\xA9").has_value());
    auto bad = first_invalid("ab\xE2\x82x");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->index, 2u);
    EXPECT_EQ(bad->length, 2u);
    auto cut = first_invalid("ab\xE2\x82");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->length, 0u);
    EXPECT_TRUE(valid(""));
    EXPECT_FALSE(valid("\x80"));
}

}  // namespace
}  // namespace korvath::utf8

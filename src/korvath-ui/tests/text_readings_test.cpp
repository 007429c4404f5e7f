#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {
namespace {

TEST(TextReadings, UnsignedReading) {
    const struct {
        const char* text;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"7", 7u},          {"+7", 7u},   {"007", 7u},  {"0", 0u},          {"4294967295", 4294967295u},
        {"4294967296", {}}, {"", {}},     {"+", {}},    {"-", {}},          {"-0", {}},
        {" 7", {}},         {"7 ", {}},   {"7a", {}},   {"++7", {}},        {"99999999999999999999", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_u32_text(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextReadings, DecimalFloatReading) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"1", 1.0},      {"-2.5", -2.5},  {"+2.5", 2.5},     {"5.", 5.0},     {".5", 0.5},
        {"1e3", 1000.0}, {"1E-3", 0.001}, {"1e+3", 1000.0},  {"inf", inf},    {"-Infinity", -inf},
        {"INF", inf},    {"1e400", inf},  {"-1e400", -inf},  {"1e-400", 0.0}, {"0.1", 0.1},
        {"", {}},        {".", {}},       {"e5", {}},        {"1e", {}},      {"1e+", {}},
        {" 1", {}},      {"1 ", {}},      {"0x10", {}},      {"--1", {}},     {"infinit", {}},
        {"nan(1)", {}},  {"1.2.3", {}},   {"+-1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_f64_text(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_TRUE(std::isnan(*read_f64_text("NaN")));
    EXPECT_TRUE(std::signbit(*read_f64_text("-0")));
    EXPECT_EQ(read_f64_text("4.9e-324"), 4.9e-324);  // the smallest subnormal reads, not zero
}

TEST(TextReadings, FloatReadingRoundsOnceToThirtyTwoBits) {
    EXPECT_EQ(read_f32_text("0.1"), 0.1f);
    // Halfway between two floats in decimal, but above it by the digits after: a reading through
    // a double would round to the even neighbour below.
    EXPECT_EQ(read_f32_text("1.00000005960464477539062500000000001"), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(read_f32_text("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(read_f32_text("abc"), std::nullopt);
}

TEST(TextReadings, TrimsUnicodeWhiteSpace) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {" \t12\r\n", "12"},
        {"\xC2\xA0" "12" "\xE3\x80\x80", "12"},               // no-break space, ideographic space
        {"\xE2\x80\x83" "a b" "\xE2\x80\xA8\xC2\x85", "a b"},  // em space; line separator, NEL
        {"\xE2\x80\x8B" "1", "\xE2\x80\x8B" "1"},             // zero width space is not white space
        {"   ", ""},
        {"\xC3\xA9", "\xC3\xA9"},
    };
    for (const auto& c : cases) EXPECT_EQ(trim_unicode_whitespace(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace korvath::ui

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "korvath/lua/stdlib/number_text.hpp"

namespace korvath::lua {
namespace {

TEST(NumberToText, PrintsTheScriptForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {3, "3"},
        {-3, "-3"},
        {99999999999999, "99999999999999"},
        {1e14, "1e+014"},
        {0.1, "0.1"},
        {9007199254740992.0, "9.007199254741e+015"},
        {1e-5, "1e-005"},
        {-0.0, "0"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "1.#INF"},
        {-2.5, "-2.5"},
        {3.14159265358979, "3.1415926535898"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(number_to_text(c.value).view(), c.text) << c.value;
        std::string grown = "x";
        append_number_text(grown, c.value);
        EXPECT_EQ(grown, std::string("x") + c.text);
        EXPECT_EQ(lua_number_to_string(c.value), c.text);
    }
}

TEST(TextToNumber, AcceptsTheScriptSyntaxOnly) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        std::string text;
        bool ok;
        double value;
    } cases[] = {
        {" 12 ", true, 12},
        {"1e5", true, 100000},
        {"1E+5", true, 100000},
        {"1d5", true, 100000},
        {"1.5D-1", true, 0.15},
        {"5.", true, 5},
        {".5", true, 0.5},
        {"0x10", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"- 5", false, 0},
        {"1 2", false, 0},
        {std::string("1\0xyz", 5), true, 1},
        {"1e400", true, inf},
        {"1e-400", true, 0},
        {"0e99999999999999999999", true, 0},
        {"inf", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"0.30000000000000004441", true, std::nextafter(0.3, 1.0)},
        {"-000123.4500e2", true, -12345},
        {"4.9406564584124654e-324", true, std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cases) {
        const ParsedNumber n = text_to_number(c.text);
        EXPECT_EQ(n.ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(n.value, c.value) << c.text;
        }
    }
    const ParsedNumber negative_zero = text_to_number("-0");
    ASSERT_TRUE(negative_zero.ok);
    EXPECT_TRUE(std::signbit(negative_zero.value));
}

TEST(TextToUnsigned, ReadsDigitsOfAnyBase) {
    const struct {
        const char* text;
        unsigned base;
        std::uint32_t value;
        std::size_t end;
    } cases[] = {
        {"-1", 10, 4294967295u, 2},     {"ff", 16, 255, 2},
        {"0x1F", 16, 31, 4},            {"0x", 16, 0, 0},
        {"z", 36, 35, 1},               {"4294967296", 10, 4294967295u, 10},
        {"-4294967296", 10, 1, 11},     {"12abc", 10, 12, 2},
        {"  7", 8, 7, 3},               {"8", 8, 0, 0},
        {"", 10, 0, 0},
    };
    for (const auto& c : cases) {
        const ParsedUnsigned u = text_to_unsigned(c.text, c.base);
        EXPECT_EQ(u.value, c.value) << c.text;
        EXPECT_EQ(u.end, c.end) << c.text;
    }
}

}  // namespace
}  // namespace korvath::lua

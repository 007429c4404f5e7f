#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "korvath/ui/markup/global_strings.hpp"

namespace korvath::ui::markup {
namespace {

TEST(MarkupGlobalStrings, PluralVariants) {
    const std::map<std::string, std::string, std::less<>> globals{{"K", "one"}, {"K_P1", "many"}, {"E", "single"},
                                                                  {"E_P1", ""}};
    std::vector<std::string> asked;
    const GlobalStringLookup lookup = [&](std::string_view key) -> std::optional<std::string> {
        asked.emplace_back(key);
        const auto it = globals.find(key);
        return it == globals.end() ? std::nullopt : std::optional(it->second);
    };
    EXPECT_EQ(ui_global_string_plural("K", true, 1, lookup), "one");
    EXPECT_EQ(asked, std::vector<std::string>{"K"});
    EXPECT_EQ(ui_global_string_plural("K", true, 2, lookup), "many");
    EXPECT_EQ(ui_global_string_plural("K", true, 0, lookup), "many");
    EXPECT_EQ(ui_global_string_plural("K", false, 2, lookup), "one");
    EXPECT_EQ(ui_global_string_plural("E", true, -1, lookup), "single");
    EXPECT_EQ(ui_global_string_plural("Missing", true, 3, lookup), std::nullopt);
}

TEST(MarkupGlobalStrings, Formatting) {
    const double nan = std::nan("");
    const struct {
        const char* format;
        std::vector<FormatArg> args;
        const char* text;
    } cases[] = {
        {"%s has %d items", {std::string("Bob"), 3.9}, "Bob has 3 items"},
        {"%2$s %1$s", {std::string("a"), std::string("b")}, "b a"},
        {"%1$s %s", {std::string("a"), std::string("b")}, "a a"},
        {"%d %d", {int64_t{7}}, "7 %d"},
        {"%5.1f", {3.14159}, "3.1"},
        {"%05d|%+d", {int64_t{42}, int64_t{42}}, "42|42"},
        {"%c", {65.0}, "65"},
        {"%s %s %s", {1.0, 0.1, -0.5}, "1 0.1 -0.5"},
        {"%s %s %s", {nan, INFINITY, -INFINITY}, "NaN inf -inf"},
        {"%d %d %d %d", {1e300, nan, -2.7, -1e300}, "9223372036854775807 0 -2 -9223372036854775808"},
        {"%0$s %", {std::string("x")}, "%0$s %"},
        {"100%%", {}, "100%"},
        {"%q %5q %", {std::string("x")}, "%q %5q %"},
        {"%f %.2f %g %.0g", {int64_t{2}, 2.0, 0.5, 123.0}, "2.000000 2.00 0.5 1e+002"},
        {"%s %d", {int64_t{-5}, std::string("t")}, "-5 t"},
        {"%99999999999999999999$s %.99999999999999999999f", {1.5}, "%99999999999999999999$s 1.500000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui_format_string(c.format, c.args), c.text) << c.format;
}

TEST(MarkupGlobalStrings, DecimalCommas) {
    const struct {
        std::string text;
        std::string localized;
    } cases[] = {
        {"1,234.56", "1.234,56"}, {"3.5 and 7.25", "3,5 and 7,25"}, {"1.234,5", "1.234,5"}, {"1.2.3", "1.2.3"},
        {"ver1.0b", "ver1.0b"},   {"5.", "5."},                     {"5.\xC3\xA9", "5.\xC3\xA9"}, {"2.5%", "2,5%"},
    };
    for (const auto& c : cases) EXPECT_EQ(ui_localize_number_text(c.text), c.localized) << c.text;

    EXPECT_EQ(ui_localize_number_text(std::string(5000, '7')), std::string(kLocalizedTextLimit, '7'));
    const std::string cut = std::string(kLocalizedTextLimit - 1, 'a') + "\xC3\xA9";
    EXPECT_EQ(ui_localize_number_text(cut), std::string(kLocalizedTextLimit - 1, 'a'));
}

}  // namespace
}  // namespace korvath::ui::markup

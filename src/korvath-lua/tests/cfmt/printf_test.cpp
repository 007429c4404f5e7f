#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kIndNaN = std::bit_cast<double>(std::uint64_t(0xFFF8000000000000ULL));
const double kQNaN = std::bit_cast<double>(std::uint64_t(0x7FF8000000000000ULL));

// Parses "%[flags][width][.precision]conv" and runs the matching conversion.
std::string cfmt(const std::string& f, double x) {
    FormatSpec spec;
    std::size_t i = 1;
    for (; std::string(" #+-0").find(f[i]) != std::string::npos; ++i) {
        switch (f[i]) {
            case ' ': spec.space_sign = true; break;
            case '#': spec.alternate = true; break;
            case '+': spec.plus_sign = true; break;
            case '-': spec.left_justify = true; break;
            case '0': spec.zero_pad = true; break;
        }
    }
    while (isdigit(static_cast<unsigned char>(f[i]))) spec.width = spec.width * 10 + (f[i++] - '0');
    if (f[i] == '.') {
        spec.precision_given = true;
        ++i;
        while (isdigit(static_cast<unsigned char>(f[i])))
            spec.precision = spec.precision * 10 + (f[i++] - '0');
    }
    const char conv = f[i];
    std::string out;
    switch (conv) {
        case 'd': case 'i': format_signed(out, static_cast<std::int64_t>(x), spec); break;
        case 'o': case 'u': case 'x': case 'X':
            format_unsigned(out, static_cast<std::uint32_t>(x), conv, spec);
            break;
        default: {
            format_float(out, conv, spec, x);
            FixedText fixed;
            if (out.size() <= FixedText::kCapacity) {
                format_float_fixed(fixed, conv, spec, x);
                EXPECT_EQ(fixed.view(), out) << "fixed form of " << f;
            }
        }
    }
    return out;
}

struct Case {
    const char* format;
    double value;
    const char* text;
};

TEST(FloatFormat, MatchesTheClientTexts) {
    const Case cases[] = {
        {"%.14g", 0.1, "0.1"},
        {"%.14g", 1e14, "1e+014"},
        {"%.14g", 9007199254740992.0, "9.007199254741e+015"},
        {"%.14g", 123456789012345.0, "1.2345678901235e+014"},
        {"%.14g", 1.0 / 3.0, "0.33333333333333"},
        {"%.14g", 0.0, "0"},
        {"%.14g", -0.0, "0"},
        {"%.14g", kInf, "1.#INF"},
        {"%.14g", -kInf, "-1.#INF"},
        {"%.14g", kIndNaN, "-1.#IND"},
        {"%.14g", kQNaN, "1.#QNAN"},
        {"%f", kInf, "1.#INF00"},
        {"%e", kInf, "1.#INF00e+000"},
        {"%.2f", kInf, "1.#J"},
        {"%.3f", kInf, "1.#IO"},
        {"%.0f", kInf, "1"},
        {"%.2f", kIndNaN, "-1.#J"},
        {"%g", 1e20, "1e+020"},
        {"%g", 100000, "100000"},
        {"%g", 1000000, "1e+006"},
        {"%g", 0.0001234, "0.0001234"},
        {"%g", 0.00001234, "1.234e-005"},
        {"%G", 1e-10, "1E-010"},
        {"%.3E", 123.456, "1.235E+002"},
        {"%.0e", 12345, "1e+004"},
        {"%.0f", 1.5, "2"},
        {"%.0f", 2.5, "3"},
        {"%.2f", 0.125, "0.13"},
        {"%.2f", 0.005, "0.01"},
        {"%.2f", 0.0004, "0.00"},
        {"%.1e", 9.96, "1.0e+001"},
        {"%.2f", 1e20, "100000000000000000000.00"},
        {"%010f", kInf, "001.#INF00"},
        {"%08.2f", -3, "-0003.00"},
        {"%-8.2f", 3, "3.00    "},
        {"%8.2f", 3, "    3.00"},
        {"%+.2f", 3, "+3.00"},
        {"% .2f", 3, " 3.00"},
        {"%#.0f", 3, "3."},
        {"%#.0e", 3, "3.e+000"},
        {"%#g", 1, "1.00000"},
        {"%.2g", 9.9999999, "10"},
        {"%.14g", 3941.87015712215, "3941.8701571222"},
        {"%.14g", 8318473316661.25, "8318473316661.3"},
        {"%e", 0.0, "0.000000e+000"},
        {"%g", 0.5, "0.5"},
        {"%.14g", 1e-5, "1e-005"},
        {"%.14g", 1.7976931348623157e308, "1.7976931348623e+308"},
        {"%.3f", -0.0, "0.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(cfmt(c.format, c.value), c.text) << c.format << " " << c.value;
}

TEST(IntegerFormat, FlagsPrecisionAndWidth) {
    const Case cases[] = {
        {"%.0d", 0, ""},       {"%.0x", 0, ""},        {"%#o", 8, "010"},
        {"%#x", 255, "0xff"},  {"%#.0o", 0, "0"},      {"%05d", -42, "-0042"},
        {"%05.3d", -42, " -042"}, {"%#08x", 255, "0x0000ff"}, {"%X", 48879, "BEEF"},
        {"%+d", 5, "+5"},      {"% d", 5, " 5"},       {"%-4d|", 7, "7   "},
        {"%u", 4294967295.0, "4294967295"}, {"%+u", 3, "3"}, {"%#.3o", 8, "010"},
    };
    for (const Case& c : cases) {
        std::string f = c.format;
        if (f.back() == '|') f.pop_back();
        EXPECT_EQ(cfmt(f, c.value), c.text) << c.format;
    }
    std::string out;
    format_signed(out, std::numeric_limits<std::int64_t>::min(), {});
    EXPECT_EQ(out, "-9223372036854775808");
}

TEST(TextFormat, PrecisionCutsAndWidthPads) {
    std::string out;
    FormatSpec zero;
    zero.width = 5;
    zero.zero_pad = true;
    format_text(out, "ab", zero);
    EXPECT_EQ(out, "000ab");
    out.clear();
    FormatSpec cut;
    cut.precision_given = true;
    cut.precision = 2;
    format_text(out, "abc", cut);
    EXPECT_EQ(out, "ab");
    out.clear();
    FormatSpec left;
    left.width = 4;
    left.left_justify = true;
    left.zero_pad = true;
    format_text(out, "a", left);
    EXPECT_EQ(out, "a   ");
}

}  // namespace
}  // namespace korvath::lua

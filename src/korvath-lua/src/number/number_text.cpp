#include "korvath/lua/stdlib/number_text.hpp"

#include "korvath/lua/heap_strings.hpp"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace korvath::lua {
namespace {

FormatSpec general_14() {
    FormatSpec spec;
    spec.precision_given = true;
    spec.precision = 14;
    return spec;
}

// Integral values below 1e14 print their digits directly (the general form gives the same).
bool small_integer(double x) { return std::fabs(x) < 1.0e14 && x == std::trunc(x) && x != 0.0; }

template <typename Out>
void integer_text(Out& out, double x) {
    const auto v = static_cast<std::int64_t>(x);
    char digits[24];
    if (v < 0) out.push_back('-');
    const std::size_t n =
        integer_digits(v < 0 ? 0 - static_cast<std::uint64_t>(v) : std::uint64_t(v), 10, false,
                       digits);
    out.append(digits, n);
}

bool is_space(unsigned char c) { return c == ' ' || (c >= 9 && c <= 13); }
bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Steps `i` over leading white space and one sign; false when only white space is left.
bool skip_space_and_sign(std::string_view bytes, std::size_t& i, bool& negative) {
    while (i < bytes.size() && is_space(static_cast<unsigned char>(bytes[i]))) ++i;
    if (i == bytes.size()) return false;
    if (bytes[i] == '+' || bytes[i] == '-') {
        negative = bytes[i] == '-';
        ++i;
    }
    return true;
}

locale_t c_locale() {
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return loc;
}

}  // namespace

FixedText number_to_text(double x) {
    FixedText out;
    if (small_integer(x)) {
        integer_text(out, x);
    } else {
        format_float_fixed(out, 'g', general_14(), x);
    }
    return out;
}

void append_number_text(std::string& out, double x) {
    if (small_integer(x)) {
        integer_text(out, x);
    } else {
        format_float(out, 'g', general_14(), x);
    }
}

std::string lua_number_to_string(double x) {
    std::string out;
    append_number_text(out, x);
    return out;
}

ParsedNumber text_to_number(std::string_view bytes) {
    if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
        bytes = bytes.substr(0, nul);
    }
    const std::size_t len = bytes.size();
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    bool negative = false;
    if (!skip_space_and_sign(bytes, i, negative)) return {};
    const std::size_t mantissa_start = i;
    std::size_t int_digits = 0;
    while (i < len && is_digit(at(i))) ++i, ++int_digits;
    std::size_t point = std::string_view::npos;
    std::size_t frac_digits = 0;
    if (i < len && at(i) == '.') {
        point = i++;
        while (i < len && is_digit(at(i))) ++i, ++frac_digits;
    }
    if (int_digits + frac_digits == 0) return {};
    const std::size_t mantissa_end = i;

    std::int64_t exponent = 0;
    if (i < len && (at(i) == 'e' || at(i) == 'E' || at(i) == 'd' || at(i) == 'D')) {
        std::size_t j = i + 1;
        bool exp_negative = false;
        if (j < len && (at(j) == '+' || at(j) == '-')) {
            exp_negative = at(j) == '-';
            ++j;
        }
        if (j < len && is_digit(at(j))) {
            constexpr std::int64_t kCap = std::int64_t(1) << 40;
            while (j < len && is_digit(at(j))) {
                exponent = std::min(kCap, exponent * 10 + (at(j) - '0'));
                ++j;
            }
            if (exp_negative) exponent = -exponent;
            i = j;
        }
    }
    while (i < len && is_space(at(i))) ++i;
    if (i != len) return {};

    // Normalise to "0.<significant digits>e<exponent>" and convert correctly rounded.
    const std::int64_t k = static_cast<std::int64_t>(
        point == std::string_view::npos ? mantissa_end - mantissa_start : point - mantissa_start);
    std::size_t first = mantissa_start;  // the first non-zero digit
    std::int64_t leading_zeros = 0;
    for (; first < mantissa_end; ++first) {
        const char c = bytes[first];
        if (c == '0') ++leading_zeros;
        else if (c != '.') break;
    }
    ParsedNumber result;
    result.ok = true;
    if (first == mantissa_end) {
        result.value = negative ? -0.0 : 0.0;
        return result;
    }
    std::string text = "0";
    digits_builder('.', bytes.substr(first, mantissa_end - first), text);
    std::int64_t e = exponent + k - leading_zeros;
    e = std::clamp<std::int64_t>(e, -1000, 1000);
    text.push_back('e');
    text += std::to_string(e);
    const double v = strtod_l(text.c_str(), nullptr, c_locale());
    result.value = negative ? -v : v;
    return result;
}

ParsedUnsigned text_to_unsigned(std::string_view bytes, unsigned base) {
    const std::size_t len = bytes.size();
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::size_t i = 0;
    bool negative = false;
    if (!skip_space_and_sign(bytes, i, negative)) return {};
    if (base == 16 && i + 1 < len && at(i) == '0' && (at(i + 1) == 'x' || at(i + 1) == 'X')) {
        i += 2;
    }
    const unsigned limit = base < 36 ? base : 36;
    std::uint32_t value = 0;
    bool overflow = false;
    std::size_t digits = 0;
    for (; i < len; ++i) {
        const unsigned char c = at(i);
        unsigned d;
        if (is_digit(c)) {
            d = c - '0';
        } else if (c >= 'a' && c <= 'z') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'Z') {
            d = c - 'A' + 10;
        } else {
            break;
        }
        if (d >= limit) break;
        const std::uint64_t next = std::uint64_t(value) * base + d;
        if (next > 0xFFFFFFFFu) {
            overflow = true;
        } else {
            value = static_cast<std::uint32_t>(next);
        }
        ++digits;
    }
    if (digits == 0) return {};
    ParsedUnsigned out;
    out.value = overflow ? 0xFFFFFFFFu : value;
    if (negative) out.value = 0u - out.value;
    out.end = i;
    return out;
}

}  // namespace korvath::lua

#include "korvath/ui/text_readings.hpp"

#include <charconv>
#include <cmath>
#include <limits>

namespace korvath::ui {

std::optional<uint32_t> read_u32_text(std::string_view text) {
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<uint32_t>(value);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The shape of a finite decimal number: digits with an optional fraction (at least one digit
// on either side of the point) and an optional exponent with at least one digit. Sets
// `above_one` to whether the value's magnitude is at least 1 (for a nonzero value), which is
// what an out-of-range reading needs to tell overflow from underflow.
bool decimal_shape(std::string_view s, bool& above_one, bool& nonzero) {
    size_t i = 0;
    int64_t integer_digits = 0;  // significant digits before the point
    int64_t leading_fraction_zeros = 0;
    size_t digits = 0;
    nonzero = false;
    for (; i < s.size() && is_digit(s[i]); ++i, ++digits) {
        if (s[i] != '0') nonzero = true;
        if (nonzero) ++integer_digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && is_digit(s[i]); ++i, ++digits) {
            if (s[i] != '0') nonzero = true;
            if (!nonzero) ++leading_fraction_zeros;
        }
    }
    if (digits == 0) return false;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        if (i == s.size() || !is_digit(s[i])) return false;
        for (; i < s.size() && is_digit(s[i]); ++i) {
            if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - '0');
        }
        if (negative) exponent = -exponent;
    }
    if (i != s.size()) return false;
    // The decimal position of the first significant digit.
    const int64_t magnitude = (integer_digits > 0 ? integer_digits : -leading_fraction_zeros) + exponent;
    above_one = magnitude > 0;
    return true;
}

template <typename F>
std::optional<F> read_float_text(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    F value;
    if (equal_ignoring_ascii_case(text, "inf") || equal_ignoring_ascii_case(text, "infinity")) {
        value = std::numeric_limits<F>::infinity();
    } else if (equal_ignoring_ascii_case(text, "nan")) {
        value = std::numeric_limits<F>::quiet_NaN();
    } else {
        bool above_one = false;
        bool nonzero = false;
        if (!decimal_shape(text, above_one, nonzero)) return std::nullopt;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value,
                                       std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range) {
            value = nonzero && above_one ? std::numeric_limits<F>::infinity() : F(0);
        } else if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

// The byte length of the white-space character at the front of `s`, or 0.
size_t leading_space(std::string_view s) {
    if (s.empty()) return 0;
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = b(0);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    if (c == 0xC2 && s.size() >= 2 && (b(1) == 0x85 || b(1) == 0xA0)) return 2;
    if (s.size() < 3) return 0;
    if (c == 0xE1 && b(1) == 0x9A && b(2) == 0x80) return 3;  // U+1680
    if (c == 0xE2 && b(1) == 0x80 &&
        ((b(2) >= 0x80 && b(2) <= 0x8A) || b(2) == 0xA8 || b(2) == 0xA9 || b(2) == 0xAF)) {
        return 3;  // U+2000..U+200A, U+2028, U+2029, U+202F
    }
    if (c == 0xE2 && b(1) == 0x81 && b(2) == 0x9F) return 3;  // U+205F
    if (c == 0xE3 && b(1) == 0x80 && b(2) == 0x80) return 3;  // U+3000
    return 0;
}

// The byte length of the white-space character at the end of `s`, or 0. In valid UTF-8 the
// last one to three bytes start at a lead byte, so trying each length from the shortest is
// safe.
size_t trailing_space(std::string_view s) {
    for (size_t n = 1; n <= 3 && n <= s.size(); ++n) {
        const std::string_view tail = s.substr(s.size() - n);
        if (leading_space(tail) == n) return n;
    }
    return 0;
}

}  // namespace

std::optional<double> read_f64_text(std::string_view text) { return read_float_text<double>(text); }
std::optional<float> read_f32_text(std::string_view text) { return read_float_text<float>(text); }

std::string_view trim_unicode_whitespace(std::string_view text) {
    while (const size_t n = leading_space(text)) text.remove_prefix(n);
    while (const size_t n = trailing_space(text)) text.remove_suffix(n);
    return text;
}

}  // namespace korvath::ui

#include "cvars/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace korvath::app::cvars {

namespace {

// The white space characters of Unicode besides ASCII's, as UTF-8.
constexpr std::array<std::string_view, 18> kWideSpaces{
    "\u0085", "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005",
    "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F"};
constexpr std::string_view kIdeographicSpace = "\u3000";

// The length of the white space character at the front (or back) of `s`, 0 when none.
size_t space_at(std::string_view s, bool front) {
    if (s.empty()) return 0;
    const char c = front ? s.front() : s.back();
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (static_cast<unsigned char>(c) < 0x80) return 0;
    auto has = [&](std::string_view w) { return front ? s.starts_with(w) : s.ends_with(w); };
    for (auto w : kWideSpaces)
        if (has(w)) return w.size();
    return has(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

bool equals_ascii_nocase(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
        if (c != lower[i]) return false;
    }
    return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional fraction (at least one digit in all) and an optional exponent.
bool decimal_shape(std::string_view s) {
    size_t i = 0, digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const size_t start = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        if (i == start) return false;
    }
    return i == s.size();
}

}  // namespace

std::string_view trim_unicode_space(std::string_view text) {
    while (size_t n = space_at(text, true)) text.remove_prefix(n);
    while (size_t n = space_at(text, false)) text.remove_suffix(n);
    return text;
}

FirstWord split_first_word(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (size_t n = space_at(text.substr(i), true))
            return {text.substr(0, i), trim_unicode_space(text.substr(i + n))};
    return {text, {}};
}

std::optional<float> parse_cvar_number(std::string_view text) {
    std::string_view s = trim_unicode_space(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    float value = 0;
    if (equals_ascii_nocase(s, "inf") || equals_ascii_nocase(s, "infinity")) {
        value = std::numeric_limits<float>::infinity();
    } else if (equals_ascii_nocase(s, "nan")) {
        value = std::numeric_limits<float>::quiet_NaN();
    } else {
        if (!decimal_shape(s)) return std::nullopt;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        if (ec == std::errc::result_out_of_range) {
            // Too large reads as infinity, too small as zero: look at the exponent's sign.
            const auto e = s.find_first_of("eE");
            const bool tiny = e != std::string_view::npos && e + 1 < s.size() && s[e + 1] == '-';
            value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
        } else if (ec != std::errc{} || end != s.data() + s.size()) {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

std::string shortest_decimal(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The shortest digits come in scientific form; they are laid out without the exponent.
    std::array<char, 32> buf{};
    const auto [end, ec] =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific);
    std::string_view sci(buf.data(), ec == std::errc{} ? static_cast<size_t>(end - buf.data()) : 0);
    std::string out;
    if (sci.starts_with('-')) {
        out.push_back('-');
        sci.remove_prefix(1);
    }
    const auto e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = 0;
    std::from_chars(sci.data() + e + (sci[e + 1] == '+' ? 2 : 1), sci.data() + sci.size(),
                    exponent);
    const int point = exponent + 1;  // digits before the decimal point
    if (point <= 0) {
        out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (static_cast<size_t>(point) >= digits.size()) {
        out += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        out += digits.substr(0, static_cast<size_t>(point)) + "." +
               digits.substr(static_cast<size_t>(point));
    }
    return out;
}

}  // namespace korvath::app::cvars

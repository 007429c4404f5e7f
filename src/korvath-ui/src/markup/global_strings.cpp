#include "korvath/ui/markup/global_strings.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "korvath/core/utf8.hpp"
#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::ui::markup {
namespace {

// Precision past this is read as this: the output of one conversion stays small.
constexpr uint64_t kMaxPrecision = 99;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string shortest_decimal(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[512];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

int64_t saturating_integer(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

std::string converted(char conversion, const std::optional<uint64_t>& precision, const FormatArg& arg) {
    if (const auto* text = std::get_if<std::string>(&arg)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&arg)) {
        if (conversion != 'f') return std::to_string(*integer);
    }
    const double number = std::holds_alternative<int64_t>(arg) ? static_cast<double>(std::get<int64_t>(arg))
                                                                : std::get<double>(arg);
    switch (conversion) {
        case 'd': return std::to_string(saturating_integer(number));
        case 'f': {
            const uint64_t digits = std::min(precision.value_or(6), kMaxPrecision);
            return lua::float_to_text('f', &digits, number);
        }
        case 'g': {
            const uint64_t digits = std::min(std::max<uint64_t>(precision.value_or(6), 1), kMaxPrecision);
            return lua::float_to_text('g', &digits, number);
        }
        default: return shortest_decimal(number);
    }
}

size_t skip_digits(std::string_view text, size_t pos) {
    while (pos < text.size() && is_digit(text[pos])) ++pos;
    return pos;
}

}  // namespace

std::optional<std::string> ui_global_string_plural(std::string_view key, bool plural, int32_t count,
                                                   const GlobalStringLookup& lookup) {
    if (plural && count != 1) {
        if (auto text = lookup(std::string(key) + "_P1"); text && !text->empty()) return text;
    }
    if (auto text = lookup(key); text && !text->empty()) return text;
    return std::nullopt;
}

std::string ui_format_string(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t next_arg = 0;
    size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c != '%') {
            out.push_back(c);
            ++pos;
            continue;
        }
        if (pos + 1 < format.size() && format[pos + 1] == '%') {
            out.push_back('%');
            pos += 2;
            continue;
        }
        size_t at = pos + 1;
        std::optional<uint64_t> position;
        if (const size_t digits_end = skip_digits(format, at); digits_end > at && digits_end < format.size() &&
                                                               format[digits_end] == '$') {
            uint64_t n = 0;
            const auto parsed = std::from_chars(format.data() + at, format.data() + digits_end, n);
            position = parsed.ec == std::errc{} ? n : 0;  // an absurdly long number names no argument
            at = digits_end + 1;
        }
        while (at < format.size() && std::string_view(" #+-0").find(format[at]) != std::string_view::npos) ++at;
        at = skip_digits(format, at);
        std::optional<uint64_t> precision;
        if (at < format.size() && format[at] == '.') {
            const size_t digits_end = skip_digits(format, at + 1);
            uint64_t p = 0;
            const auto parsed = std::from_chars(format.data() + at + 1, format.data() + digits_end, p);
            precision = parsed.ec == std::errc::result_out_of_range ? kMaxPrecision : p;
            at = digits_end;
        }
        if (at >= format.size() || std::string_view("cdfgs").find(format[at]) == std::string_view::npos) {
            out.push_back('%');
            ++pos;
            continue;
        }
        const char conversion = format[at];
        const std::string_view whole = format.substr(pos, at + 1 - pos);
        pos = at + 1;
        const size_t index = position ? static_cast<size_t>(*position) - 1 : next_arg;
        if ((position && *position == 0) || index >= args.size()) {
            out.append(whole);
            continue;
        }
        out += converted(conversion, precision, args[index]);
        if (!position) ++next_arg;
    }
    return out;
}

std::string ui_localize_number_text(std::string_view text) {
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        if (!is_digit(text[pos])) {
            if (out.size() < kLocalizedTextLimit) out.push_back(text[pos]);
            ++pos;
            continue;
        }
        size_t end = pos;
        size_t points = 0;
        size_t point = 0;
        while (end < text.size() && (is_digit(text[end]) || text[end] == ',' || text[end] == '.')) {
            if (text[end] == '.') {
                ++points;
                point = end;
            }
            ++end;
        }
        bool rewrite = points == 1 && text.substr(point, end - point).find(',') == std::string_view::npos &&
                       point + 1 < text.size() && static_cast<signed char>(text[point + 1]) >= '0' &&
                       (point + 2 >= text.size() || static_cast<signed char>(text[point + 2]) < ':');
        for (size_t i = pos; i < end && out.size() < kLocalizedTextLimit; ++i) {
            const char c = text[i];
            out.push_back(!rewrite ? c : c == '.' ? ',' : c == ',' ? '.' : c);
        }
        pos = end;
    }
    if (const auto invalid = utf8::first_invalid(out)) out.resize(invalid->index);
    return out;
}

}  // namespace korvath::ui::markup

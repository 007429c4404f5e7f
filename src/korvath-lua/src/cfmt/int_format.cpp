// Integer conversions d, i, o, u, x, X and the text conversions s and c.

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

void pad_integer(std::string& out, std::size_t start, std::size_t prefix,
                 const FormatSpec& spec) {
    const std::size_t len = out.size() - start;
    if (spec.width <= len) return;
    const auto fill = static_cast<std::size_t>(spec.width - len);
    if (spec.left_justify) {
        out.append(fill, ' ');
    } else if (spec.zero_pad && !spec.precision_given) {
        out.insert(start + prefix, fill, '0');
    } else {
        out.insert(start, fill, ' ');
    }
}

// Writes the digits with the precision's leading zeros; returns how many zeros it added.
std::size_t write_digits(std::string& out, std::uint64_t magnitude, unsigned base, bool upper,
                         const FormatSpec& spec) {
    char digits[24];
    std::size_t n = 0;
    if (!(magnitude == 0 && spec.precision_given && spec.precision == 0)) {
        n = integer_digits(magnitude, base, upper, digits);
    }
    std::size_t zeros = 0;
    if (spec.precision_given && spec.precision > n) {
        zeros = static_cast<std::size_t>(spec.precision - n);
        out.append(zeros, '0');
    }
    out.append(digits, n);
    return zeros;
}

}  // namespace

std::size_t integer_digits(std::uint64_t value, unsigned base, bool upper_case, char* out) {
    const char* table = upper_case ? "0123456789ABCDEF" : "0123456789abcdef";
    char tmp[24];
    std::size_t n = 0;
    do {
        tmp[n++] = table[value % base];
        value /= base;
    } while (value != 0);
    for (std::size_t i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    return n;
}

void format_signed(std::string& out, std::int64_t value, const FormatSpec& spec) {
    const std::size_t start = out.size();
    std::size_t prefix = 0;
    std::uint64_t magnitude;
    if (value < 0) {
        out.push_back('-');
        prefix = 1;
        magnitude = 0 - static_cast<std::uint64_t>(value);
    } else {
        magnitude = static_cast<std::uint64_t>(value);
        if (spec.plus_sign) {
            out.push_back('+');
            prefix = 1;
        } else if (spec.space_sign) {
            out.push_back(' ');
            prefix = 1;
        }
    }
    write_digits(out, magnitude, 10, false, spec);
    pad_integer(out, start, prefix, spec);
}

void format_unsigned(std::string& out, std::uint32_t value, char conversion,
                     const FormatSpec& spec) {
    const unsigned base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X') ? 16 : 10;
    const bool upper = conversion == 'X';
    const std::size_t start = out.size();
    std::size_t prefix = 0;
    if (spec.alternate && base == 16 && value != 0) {
        out.push_back('0');
        out.push_back(upper ? 'X' : 'x');
        prefix = 2;
    }
    const std::size_t digits_at = out.size();
    const std::size_t zeros = write_digits(out, value, base, upper, spec);
    if (spec.alternate && base == 8 && zeros == 0 &&
        (out.size() == digits_at || out[digits_at] != '0')) {
        out.insert(digits_at, 1, '0');
    }
    pad_integer(out, start, prefix, spec);
}

void format_text(std::string& out, std::string_view bytes, const FormatSpec& spec) {
    if (spec.precision_given && spec.precision < bytes.size()) {
        bytes = bytes.substr(0, static_cast<std::size_t>(spec.precision));
    }
    const std::size_t fill = spec.width > bytes.size()
                                 ? static_cast<std::size_t>(spec.width - bytes.size())
                                 : 0;
    if (spec.left_justify) {
        out.append(bytes);
        out.append(fill, ' ');
    } else {
        out.append(fill, spec.zero_pad ? '0' : ' ');
        out.append(bytes);
    }
}

}  // namespace korvath::lua

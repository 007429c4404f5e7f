// Float conversions e, E, f, g and G over the 17-digit string of decimal_digits: the string is
// rounded half up on its bytes (so "1#INF" rounds to "1#J"), exponents have three digits.

#include <algorithm>

#include "korvath/lua/stdlib/cfmt.hpp"

namespace korvath::lua {
namespace {

// Rounded digit string: a guard '0' and up to 18 digits; positions past the end read '0'.
struct WorkDigits {
    char buf[19];
    std::size_t first = 1;
    std::size_t count = 0;
    std::int32_t exponent = 0;

    char at(std::size_t i) const { return i < count ? buf[first + i] : '0'; }
};

WorkDigits round_digits(const DecimalDigits& dd, std::int64_t k) {
    WorkDigits w;
    w.exponent = dd.exponent;
    w.buf[0] = '0';
    const std::uint64_t kept = k <= 0 ? 0 : std::min<std::uint64_t>(dd.count, std::uint64_t(k));
    for (std::uint64_t i = 0; i < kept; ++i) w.buf[1 + i] = dd.digits[i];
    w.first = 1;
    w.count = kept;
    if (k >= 0 && dd.count > std::uint64_t(k) && dd.digits[k] >= '5') {
        std::size_t i = kept;  // the last kept position (the guard when nothing is kept)
        while (w.buf[i] == '9') w.buf[i--] = '0';
        ++w.buf[i];
        if (i == 0) {
            ++w.exponent;
            w.first = 0;
            w.count = kept + 1;
        }
    }
    return w;
}

template <typename Out>
void append_zeros(Out& out, std::int64_t n) {
    if (n > 0) out.append(static_cast<std::size_t>(n), '0');
}

template <typename Out>
void append_digits(Out& out, const WorkDigits& w, std::int64_t from, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) out.push_back(w.at(static_cast<std::size_t>(from + i)));
}

template <typename Out>
void write_fixed(Out& out, const WorkDigits& w, std::int64_t p) {
    const std::int64_t e = w.exponent;
    if (e <= 0) {
        out.push_back('0');
    } else {
        append_digits(out, w, 0, e);
    }
    if (p > 0) {
        out.push_back('.');
        std::int64_t zeros = e < 0 ? std::min<std::int64_t>(-e, p) : 0;
        append_zeros(out, zeros);
        append_digits(out, w, e > 0 ? e : 0, p - zeros);
    }
}

template <typename Out>
void write_exponent(Out& out, const WorkDigits& w, std::int64_t p, bool point, char letter,
                    bool is_zero) {
    out.push_back(w.count == 0 ? '0' : w.at(0));
    if (p > 0 || point) out.push_back('.');
    append_digits(out, w, 1, p);
    std::int32_t x = is_zero ? 0 : w.exponent - 1;
    out.push_back(letter);
    out.push_back(x < 0 ? '-' : '+');
    if (x < 0) x = -x;
    out.push_back(static_cast<char>('0' + (x / 100) % 10));
    out.push_back(static_cast<char>('0' + (x / 10) % 10));
    out.push_back(static_cast<char>('0' + x % 10));
}

// Drops the zeros before the exponent (or the end) and a point left standing alone.
template <typename Out>
void strip_trailing_zeros(Out& out, std::size_t start) {
    std::size_t dot = start;
    while (dot < out.size() && out[dot] != '.') ++dot;
    if (dot == out.size()) return;
    std::size_t end = dot;
    while (end < out.size() && out[end] != 'e' && out[end] != 'E') ++end;
    std::size_t from = end;
    while (from > dot + 1 && out[from - 1] == '0') --from;
    if (from == dot + 1) from = dot;
    out.erase(from, end - from);
}

template <typename Out>
void force_point(Out& out, std::size_t start) {
    std::size_t i = start;
    if (i < out.size() && out[i] != 'e' && out[i] != 'E') ++i;
    while (i < out.size() && out[i] >= '0' && out[i] <= '9') ++i;
    out.insert(i, 1, '.');
}

template <typename Out>
void pad_width(Out& out, std::size_t start, std::size_t prefix, const FormatSpec& spec,
               bool zero_allowed) {
    const std::size_t len = out.size() - start;
    if (spec.width <= len) return;
    const auto fill = static_cast<std::size_t>(spec.width - len);
    if (spec.left_justify) {
        out.append(fill, ' ');
    } else if (spec.zero_pad && zero_allowed) {
        out.insert(start + prefix, fill, '0');
    } else {
        out.insert(start, fill, ' ');
    }
}

template <typename Out>
void format_float_into(Out& out, char conversion, const FormatSpec& spec, double value) {
    const bool general = conversion != 'f' && conversion != 'e' && conversion != 'E';
    std::int64_t p = spec.precision_given ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                spec.precision, std::uint64_t(1) << 40))
                                          : 6;
    if (general && p == 0) p = 1;
    const char letter = (conversion >= 'A' && conversion <= 'Z') ? 'E' : 'e';
    const DecimalDigits dd = decimal_digits(value);
    const bool is_zero = dd.digits[0] == '0';

    const std::size_t start = out.size();
    std::size_t prefix = 0;
    if (dd.negative) {
        out.push_back('-');
        prefix = 1;
    } else if (spec.plus_sign) {
        out.push_back('+');
        prefix = 1;
    } else if (spec.space_sign) {
        out.push_back(' ');
        prefix = 1;
    }

    if (conversion == 'f') {
        write_fixed(out, round_digits(dd, dd.exponent + p), p);
    } else if (!general) {
        write_exponent(out, round_digits(dd, p + 1), p, false, letter, is_zero);
    } else {
        const WorkDigits w = round_digits(dd, p);
        const std::int64_t x = std::int64_t(w.exponent) - 1;
        if (x < -4 || x >= p) {
            write_exponent(out, w, p - 1, true, letter, is_zero);
        } else {
            const std::int64_t e = w.exponent;
            if (e <= 0) {
                out.push_back('0');
                out.push_back('.');
                append_zeros(out, -e);
                append_digits(out, w, 0, p);
            } else {
                append_digits(out, w, 0, e);
                out.push_back('.');
                append_digits(out, w, e, p - e);
            }
        }
        if (!spec.alternate) strip_trailing_zeros(out, start + prefix);
    }
    if (!general && spec.alternate && p == 0) force_point(out, start + prefix);
    pad_width(out, start, prefix, spec, true);
}

}  // namespace

void format_float(std::string& out, char conversion, const FormatSpec& spec, double value) {
    format_float_into(out, conversion, spec, value);
}

void format_float_fixed(FixedText& out, char conversion, const FormatSpec& spec, double value) {
    format_float_into(out, conversion, spec, value);
}

std::string float_to_text(char conversion, const std::uint64_t* precision, double value) {
    FormatSpec spec;
    if (precision) {
        spec.precision_given = true;
        spec.precision = *precision;
    }
    std::string out;
    format_float(out, conversion, spec, value);
    return out;
}

}  // namespace korvath::lua

#pragma once
// The text readings that the script API shares: the unsigned 32-bit reading, the decimal
// floating-point reading (with inf, infinity and nan), trimming of Unicode white space, and
// ASCII letter-case comparison of names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvath::ui {

// An optional "+" and one or more decimal digits whose value is at most 4294967295. No
// white space, no "-" (not even before zero).
std::optional<uint32_t> read_u32_text(std::string_view text);

// An optional sign, then digits with an optional fraction and exponent ("5.", ".5", "1e-3"),
// or "inf", "infinity" or "nan" in any letter case. Nothing else: no white space, no hex.
// Magnitudes beyond the type's range read as infinities, tiny ones as zero.
std::optional<double> read_f64_text(std::string_view text);
std::optional<float> read_f32_text(std::string_view text);

// The text without leading and trailing Unicode white space; the text must be valid UTF-8.
std::string_view trim_unicode_whitespace(std::string_view text);

inline char ascii_lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with A-Z turned into a-z; every other byte kept.
inline std::string ascii_lower_text(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = ascii_lower_char(c);
    return lower;
}

// Same length and equal bytes once A-Z are taken as a-z.
inline bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (ascii_lower_char(a[i]) != ascii_lower_char(b[i])) return false;
    }
    return true;
}

}  // namespace korvath::ui

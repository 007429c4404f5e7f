#pragma once
// The number check of CVar values: text that, trimmed of Unicode white space at both ends,
// reads as a 32-bit float (optional sign, digits with optional fraction and exponent, or
// "inf", "infinity", "nan" in any letter case).

#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::cvars {

std::optional<float> parse_cvar_number(std::string_view text);
inline bool is_cvar_number(std::string_view text) { return parse_cvar_number(text).has_value(); }

// Text without Unicode white space at either end.
std::string_view trim_unicode_space(std::string_view text);

// The text up to the first Unicode white space character, and the remainder after that
// character trimmed (empty when there is none).
struct FirstWord {
    std::string_view word;
    std::string_view rest;
};
FirstWord split_first_word(std::string_view text);

// The shortest decimal text that reads back as the same float, never with an exponent
// (1.0 is "1", 1.25 is "1.25").
std::string shortest_decimal(float value);

}  // namespace korvath::app::cvars

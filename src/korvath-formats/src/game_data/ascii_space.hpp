#pragma once
// ASCII white space (space, tab, line feed, carriage return, form feed, vertical tab) around
// the names and lines the game data lists hold.

#include <string_view>

namespace korvath::formats::detail {

inline std::string_view ascii_trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

}  // namespace korvath::formats::detail

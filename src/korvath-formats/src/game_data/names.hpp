#pragma once
// The names the game data sources use for ASCII case (one set of rules: ascii_case.hpp).

#include <string>
#include <string_view>

#include "game_data/ascii_case.hpp"

namespace korvath::formats::detail {

inline char ascii_lower(char c) { return ascii_lower_char(c); }

inline std::string ascii_lowered(std::string_view s) { return ascii_lower(s); }

}  // namespace korvath::formats::detail

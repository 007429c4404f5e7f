#pragma once
// Texts shared by the offer cards and the "choices" event.

#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::game::offers {

using jewelry::fill_placeholder;
using jewelry::translated_filled;

// The lines joined with the separator.
[[nodiscard]] std::string join_lines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace tessmar::rogue::game::offers

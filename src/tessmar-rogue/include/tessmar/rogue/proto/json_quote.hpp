#pragma once
// The string quoting of the server's JSON event texts.

#include <string>
#include <string_view>

namespace tessmar::rogue::proto {

// The text as a quoted JSON string: quote, backslash and line feed escaped by name, other
// control characters as \u00XX, everything else byte for byte.
std::string json_quote(std::string_view text);

}  // namespace tessmar::rogue::proto

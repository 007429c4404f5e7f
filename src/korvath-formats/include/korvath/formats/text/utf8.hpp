#pragma once
// Cutting UTF-8 text to a byte limit.

#include <cstddef>
#include <string_view>

namespace korvath::formats {

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
std::string_view utf8_cut(std::string_view text, size_t limit);

}  // namespace korvath::formats

#pragma once
// UTF-8 helpers of the text the game files carry.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvath::formats {

// The longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
std::string_view utf8_cut(std::string_view text, size_t limit);

// Bytes as UTF-8, each invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

bool utf8_valid(std::string_view bytes);

}  // namespace korvath::formats

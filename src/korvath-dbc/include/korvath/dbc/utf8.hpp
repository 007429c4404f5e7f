#pragma once
// Text from bytes that should be UTF-8: every invalid sequence becomes U+FFFD (one per maximal
// invalid prefix, as the usual lossy decoders do). Never fails.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace korvath::dbc {

std::string utf8_lossy(std::span<const uint8_t> bytes);
std::string utf8_lossy(std::string_view bytes);

// True when the bytes are valid UTF-8 as they stand.
bool utf8_valid(std::string_view bytes);

}  // namespace korvath::dbc

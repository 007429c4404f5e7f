#pragma once
// Text from bytes that should be UTF-8: every invalid sequence becomes U+FFFD (one per maximal
// invalid prefix, as the usual lossy decoders do). Never fails.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "korvath/core/utf8.hpp"

namespace korvath::dbc {

inline std::string utf8_lossy(std::span<const uint8_t> bytes) { return utf8::lossy(bytes); }
inline std::string utf8_lossy(std::string_view bytes) {
    uint8_t high = 0;  // plain ASCII, the common case, is copied as it stands
    for (const char c : bytes) high |= static_cast<uint8_t>(c);
    if (high < 0x80) return std::string(bytes);
    return utf8::lossy(bytes);
}

// True when the bytes are valid UTF-8 as they stand.
inline bool utf8_valid(std::string_view bytes) { return utf8::valid(bytes); }

}  // namespace korvath::dbc

#pragma once
// UTF-8 checks and the lossy decoding that file and script texts share: every maximal invalid
// sequence becomes one U+FFFD.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvath::utf8 {

struct Invalid {
    size_t index;   // byte index of the bad sequence
    size_t length;  // bytes of the maximal invalid prefix; 0 when the text ends inside it
};

// The first invalid sequence, or none when the bytes are valid UTF-8 as they stand.
std::optional<Invalid> first_invalid(std::string_view bytes);
bool valid(std::string_view bytes);

std::string lossy(std::string_view bytes);
std::string lossy(std::span<const uint8_t> bytes);

}  // namespace korvath::utf8

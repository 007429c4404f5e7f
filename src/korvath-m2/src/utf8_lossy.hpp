#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace korvath::m2::detail {

// UTF-8 with every maximal invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::span<const uint8_t> bytes);

}  // namespace korvath::m2::detail

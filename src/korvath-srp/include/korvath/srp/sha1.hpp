#pragma once
// SHA-1 over a concatenation of byte strings.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace korvath::srp {

using Digest = std::array<uint8_t, 20>;

Digest sha1_parts(std::initializer_list<std::span<const uint8_t>> parts);
Digest sha1_parts(std::span<const std::span<const uint8_t>> parts);

}  // namespace korvath::srp

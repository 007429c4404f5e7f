#pragma once
// Reading fields of client bodies: bytes past the end of a body read as zero.

#include <cstdint>
#include <cstring>
#include <span>

namespace tessmar::rogue::server {

inline uint64_t body_le(std::span<const uint8_t> body, size_t at, size_t width) {
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i)
        if (at + i < body.size()) v |= static_cast<uint64_t>(body[at + i]) << (8 * i);
    return v;
}
inline uint32_t body_u32(std::span<const uint8_t> body, size_t at) {
    return static_cast<uint32_t>(body_le(body, at, 4));
}
inline uint64_t body_u64(std::span<const uint8_t> body, size_t at) { return body_le(body, at, 8); }
inline float body_f32(std::span<const uint8_t> body, size_t at) {
    const uint32_t bits = body_u32(body, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

}  // namespace tessmar::rogue::server

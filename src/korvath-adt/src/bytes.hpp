#pragma once
// Little-endian reads and chunk identifiers of the terrain file. Callers test bounds first.

#include <cstdint>
#include <cstring>
#include <span>

namespace korvath::adt::detail {

inline uint16_t u16(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}
inline uint32_t u32(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
inline float f32(std::span<const uint8_t> d, uint64_t at) {
    const uint32_t bits = u32(d, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// A chunk name as its stored identifier reads: "MCNK" -> 0x4D434E4B.
constexpr uint32_t chunk_id(const char (&name)[5]) {
    return (static_cast<uint32_t>(name[0]) << 24) | (static_cast<uint32_t>(name[1]) << 16) |
           (static_cast<uint32_t>(name[2]) << 8) | static_cast<uint32_t>(name[3]);
}

}  // namespace korvath::adt::detail

#include <algorithm>

#include "korvath/formats/terrain/terrain.hpp"

namespace korvath::formats {

uint32_t wmo_root_id(std::span<const uint8_t> bytes) {
    auto u32 = [&](uint64_t at) {
        return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
               (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
    };
    constexpr uint32_t kMohd = 0x4D4F4844;
    const uint64_t n = bytes.size();
    uint64_t at = 0;
    while (n - at >= 8) {
        const uint64_t start = at + 8;
        const uint64_t end = std::min<uint64_t>(n, start + u32(at + 4));
        if (u32(at) == kMohd) return end - start >= 36 ? u32(start + 32) : 0;
        at = end;
    }
    return 0;
}

}  // namespace korvath::formats

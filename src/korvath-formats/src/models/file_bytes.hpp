#pragma once
// Bounds-checked little-endian reads straight from a model file's bytes. Offsets and lengths
// are 64-bit so that offset + count x size never wraps.

#include <cstdint>
#include <cstring>
#include <span>

#include "korvath/m2/types.hpp"

namespace korvath::formats::detail {

struct FileBytes {
    std::span<const uint8_t> d;

    uint64_t size() const { return d.size(); }
    bool fits(uint64_t offset, uint64_t length) const {
        return offset <= d.size() && length <= d.size() - offset;
    }
    // offset + count x record inside the file, the product taken without overflow.
    bool fits_array(uint64_t offset, uint64_t count, uint64_t record) const {
        if (offset > d.size()) return false;
        return record == 0 || count <= (d.size() - offset) / record;
    }

    // Unchecked: callers test `fits` first.
    uint8_t u8(uint64_t at) const { return d[at]; }
    uint16_t u16(uint64_t at) const { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }
    int16_t i16(uint64_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(uint64_t at) const {
        return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
               (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
    }
    float f32(uint64_t at) const {
        const uint32_t bits = u32(at);
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    m2::Vec3 vec3(uint64_t at) const { return {f32(at), f32(at + 4), f32(at + 8)}; }
    m2::Quat quat(uint64_t at) const { return {f32(at), f32(at + 4), f32(at + 8), f32(at + 12)}; }

    // Checked reads with a fallback for data outside the file.
    uint32_t u32_or(uint64_t at, uint32_t fallback) const { return fits(at, 4) ? u32(at) : fallback; }
};

}  // namespace korvath::formats::detail

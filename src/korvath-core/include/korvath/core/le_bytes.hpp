#pragma once
// Little-endian reads from file bytes, shared by every reader. The plain reads are unchecked:
// callers test `fits` first. Offsets and lengths are 64-bit so that offset + count x size
// never wraps.

#include <cstdint>
#include <cstring>
#include <span>

namespace korvath {

inline uint16_t le_u16(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint16_t>(d[at] | (d[at + 1] << 8));
}
inline int16_t le_i16(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<int16_t>(le_u16(d, at));
}
inline uint32_t le_u32(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
inline int32_t le_i32(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<int32_t>(le_u32(d, at));
}
inline float le_f32(std::span<const uint8_t> d, uint64_t at) {
    const uint32_t bits = le_u32(d, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}

// A four-character chunk name as its stored identifier reads: "MCNK" -> 0x4D434E4B.
constexpr uint32_t chunk_id(const char (&name)[5]) {
    return (static_cast<uint32_t>(name[0]) << 24) | (static_cast<uint32_t>(name[1]) << 16) |
           (static_cast<uint32_t>(name[2]) << 8) | static_cast<uint32_t>(name[3]);
}

// A view of a file's bytes with its bounds tests.
struct LeBytes {
    std::span<const uint8_t> d;

    uint64_t size() const { return d.size(); }
    bool fits(uint64_t offset, uint64_t length) const {
        return offset <= d.size() && length <= d.size() - offset;
    }
    // offset + count x record inside the bytes, the product taken without overflow.
    bool fits_array(uint64_t offset, uint64_t count, uint64_t record) const {
        if (offset > d.size()) return false;
        return record == 0 || count <= (d.size() - offset) / record;
    }
    // How many whole records of `record` bytes fit from `offset` on, at most `count`.
    uint64_t fitting(uint64_t offset, uint64_t count, uint64_t record) const {
        if (offset > d.size()) return 0;
        if (record == 0) return count;
        const uint64_t room = (d.size() - offset) / record;
        return count < room ? count : room;
    }

    uint8_t u8(uint64_t at) const { return d[at]; }
    uint16_t u16(uint64_t at) const { return le_u16(d, at); }
    int16_t i16(uint64_t at) const { return le_i16(d, at); }
    uint32_t u32(uint64_t at) const { return le_u32(d, at); }
    int32_t i32(uint64_t at) const { return le_i32(d, at); }
    float f32(uint64_t at) const { return le_f32(d, at); }
    // Checked read with a fallback for data outside the bytes.
    uint32_t u32_or(uint64_t at, uint32_t fallback) const {
        return fits(at, 4) ? u32(at) : fallback;
    }
};

}  // namespace korvath

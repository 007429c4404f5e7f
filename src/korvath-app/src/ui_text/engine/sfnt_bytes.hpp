#pragma once
// Big-endian reads from a whole font file, each checked against the file's length.

#include <cstdint>
#include <optional>
#include <span>

namespace korvath::app::ui_text::engine {

inline bool sfnt_fits(std::span<const uint8_t> file, uint64_t at, uint64_t size) {
    return at <= file.size() && size <= file.size() - at;
}

inline std::optional<uint8_t> sfnt_u8(std::span<const uint8_t> file, uint64_t at) {
    if (!sfnt_fits(file, at, 1)) return std::nullopt;
    return file[at];
}

inline std::optional<uint16_t> sfnt_u16(std::span<const uint8_t> file, uint64_t at) {
    if (!sfnt_fits(file, at, 2)) return std::nullopt;
    return static_cast<uint16_t>((file[at] << 8) | file[at + 1]);
}

inline std::optional<int16_t> sfnt_i16(std::span<const uint8_t> file, uint64_t at) {
    auto v = sfnt_u16(file, at);
    if (!v) return std::nullopt;
    return static_cast<int16_t>(*v);
}

inline std::optional<uint32_t> sfnt_u32(std::span<const uint8_t> file, uint64_t at) {
    auto hi = sfnt_u16(file, at);
    auto lo = sfnt_u16(file, at + 2);
    if (!hi || !lo) return std::nullopt;
    return (uint32_t{*hi} << 16) | *lo;
}

}  // namespace korvath::app::ui_text::engine

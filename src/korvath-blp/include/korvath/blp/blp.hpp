#pragma once
// The BLP2 texture decoder: every mip level to RGBA8, or DXT levels kept as blocks for the GPU.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::blp {

// Error kind "BlpError" with these codes.
inline constexpr std::string_view kBlpError = "BlpError";
enum class BlpErrorCode : int {
    BadMagic = 1,
    Truncated = 2,
    UnknownCompression = 3,
    ShortColorMap = 4,
    MipOutOfBounds = 5,
    TooLarge = 6,
};

inline constexpr uint32_t kBlpMaxSide = 8192;

enum class BlpFormat : uint8_t { Rgba8 = 0, Dxt1 = 1, Dxt3 = 2, Dxt5 = 3 };

struct BlpLevel {
    std::vector<uint8_t> data;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct BlpImage {
    std::vector<BlpLevel> levels;  // RGBA8, level 0 the largest
    uint32_t max_level = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

struct BlpTexture {
    std::vector<BlpLevel> levels;  // blocks for a DXT format, else RGBA8
    uint32_t max_level = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    BlpFormat format = BlpFormat::Rgba8;
};

// Errors: "not a BLP2 file (bad magic)", "truncated BLP: {}", "unknown BLP compression {}",
// "BLP color map shorter than 256 entries", "BLP mip level {} out of bounds",
// "BLP dimensions {}x{} exceed the {} sanity cap".
Result<BlpImage> blp_decode_rgba(std::span<const uint8_t> bytes);
Result<BlpTexture> blp_decode_keep_blocks(std::span<const uint8_t> bytes);

// One kept level to width x height RGBA8 (a DXT level is zero-padded to its whole blocks).
std::vector<uint8_t> blp_level_to_rgba(BlpFormat format, uint32_t width, uint32_t height,
                                       std::span<const uint8_t> data);

// One level by its pixel-format kind byte: 1, 2 and 3 (DXT1, DXT3, DXT5) are decoded to RGBA8,
// any other kind comes back unchanged.
std::vector<uint8_t> blp_decode_level(uint8_t kind, uint32_t width, uint32_t height, std::span<const uint8_t> data);

}  // namespace korvath::blp

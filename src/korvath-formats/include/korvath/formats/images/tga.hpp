#pragma once
// The TGA image reader: colour-mapped, true-colour and greyscale images, raw or run-length
// encoded, to RGBA8 with the first row at the top.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::formats {

inline constexpr std::string_view kTgaError = "TgaError";
inline constexpr uint32_t kTgaMaxSide = 8192;

struct TgaImage {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, pixels from the left
};

// Every failure is a "TGA: ..." message of kind "TgaError".
Result<TgaImage> tga_decode(std::span<const uint8_t> bytes);

}  // namespace korvath::formats

#pragma once
// Builds BLP2 textures for tests: the 148-byte header, the 256-entry colour map and the levels
// behind it with their offsets and sizes filled in.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace korvath::testing {

struct BlpSpec {
    uint8_t compression = 3;  // 1 palettised, 2 DXT, 3 uncompressed
    uint8_t alpha_depth = 8;
    uint8_t alpha_type = 0;  // DXT: 1 DXT3, 7 DXT5, else DXT1
    uint8_t has_mips = 0;
    uint32_t width = 1;
    uint32_t height = 1;
    std::array<std::array<uint8_t, 4>, 256> palette{};  // stored B, G, R, unused
    std::vector<std::vector<uint8_t>> levels;
    // Offsets and sizes to write instead of the computed ones (index = level).
    std::vector<std::pair<size_t, uint32_t>> offset_overrides;
    std::vector<std::pair<size_t, uint32_t>> size_overrides;
};

std::vector<uint8_t> blp_file(const BlpSpec& spec);

}  // namespace korvath::testing

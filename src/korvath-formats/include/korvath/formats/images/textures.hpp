#pragma once
// Textures as mip chains: BLP images decoded level by level, read through the game data set.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct MipChain {
    std::vector<std::vector<uint8_t>> levels;  // level 0 first
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t format = 0;  // 0: RGBA8; else the block format the BLP decoder names
};

struct RgbaImage {
    std::vector<uint8_t> rgba;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Errors "decoding BLP: {}", "BLP has no level 0".
Result<RgbaImage> blp_level0_rgba(std::span<const uint8_t> bytes);
Result<MipChain> blp_decode_mips_rgba(std::span<const uint8_t> bytes);
Result<MipChain> blp_decode_mips_native(std::span<const uint8_t> bytes);
// Errors "reading texture '{}'", "decoding texture '{}'" over the inner error.
Result<MipChain> texture_read_mips_rgba(const GameData& data, std::string_view path);
Result<MipChain> texture_read_mips_native(const GameData& data, std::string_view path);
MipChain mip_chain_to_rgba(MipChain chain);
std::pair<uint32_t, uint32_t> mip_level_size(const MipChain& chain, uint32_t level);

}  // namespace korvath::formats

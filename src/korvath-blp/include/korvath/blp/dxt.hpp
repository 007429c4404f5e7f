#pragma once
// S3TC block decoding: DXT1, DXT3 and DXT5 blocks of 4 x 4 pixels into RGBA8.

#include <cstdint>
#include <span>
#include <vector>

namespace korvath::blp {

enum class DxtFormat : uint8_t { Dxt1, Dxt3, Dxt5 };

// Bytes per 4 x 4 block: 8 for DXT1, 16 for DXT3 and DXT5.
uint32_t dxt_block_size(DxtFormat format);

// Decodes ceil(w/4) x ceil(h/4) blocks, row by row, into w x h RGBA8 pixels, clipping the blocks
// at the right and bottom edges. `blocks` must hold every block.
std::vector<uint8_t> dxt_decode(DxtFormat format, std::span<const uint8_t> blocks, uint32_t width,
                                uint32_t height);

}  // namespace korvath::blp

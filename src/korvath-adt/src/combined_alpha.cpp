#include <algorithm>
#include <array>

#include "korvath/adt/adt.hpp"

namespace korvath::adt {

namespace {

constexpr size_t kSide = 64;
constexpr size_t kValues = kSide * kSide;

// Run-length decoding of one compressed alpha map into 4096 values (missing values stay 0).
void decode_rle(std::span<const uint8_t> alpha, uint64_t offset, std::array<uint8_t, kValues>& out) {
    out.fill(0);
    size_t written = 0;
    uint64_t at = offset;
    while (written < kValues && at < alpha.size()) {
        const uint8_t control = alpha[at++];
        size_t count = control & 0x7F;
        if (control & 0x80) {
            if (at >= alpha.size()) break;
            const uint8_t fill = alpha[at++];
            for (; count && written < kValues; --count) out[written++] = fill;
        } else {
            for (; count && written < kValues && at < alpha.size(); --count) out[written++] = alpha[at++];
        }
    }
}

}  // namespace

std::vector<uint8_t> combined_alpha(const AdtChunk& chunk, bool big_alpha, bool fix_alpha) {
    std::vector<uint8_t> image(kValues * 4, 0);
    for (size_t i = 0; i < kValues; ++i) image[4 * i + 3] = 255;
    if (!chunk.layers || chunk.layers->empty() || !chunk.alpha || chunk.alpha->empty()) return image;

    const std::vector<uint8_t>& alpha = *chunk.alpha;
    std::array<uint8_t, kValues> values;
    const auto& layers = *chunk.layers;
    // Layers past position 4 have no channel: decoding them would change nothing.
    for (size_t k = 1; k < layers.size() && k <= 4; ++k) {
        const AdtLayer& layer = layers[k];
        const uint64_t offset = layer.alpha_offset;
        if (layer.flags & kAdtLayerCompressed) {
            decode_rle(alpha, offset, values);
        } else if (big_alpha) {
            if (offset + kValues > alpha.size()) continue;
            std::copy_n(alpha.begin() + offset, kValues, values.begin());
        } else {
            if (offset + kValues / 2 > alpha.size()) continue;
            for (size_t i = 0; i < kValues / 2; ++i) {
                const uint8_t b = alpha[offset + i];
                values[2 * i] = static_cast<uint8_t>((b & 0xF) * 17);
                values[2 * i + 1] = static_cast<uint8_t>((b >> 4) * 17);
            }
        }
        const size_t channel = k - 1;
        uint8_t* out = image.data() + channel;
        for (size_t i = 0; i < kValues; ++i) out[4 * i] = values[i];
        if (fix_alpha) {
            // Column 63 repeats column 62, then row 63 repeats row 62 (its last texel included).
            for (size_t y = 0; y < kSide; ++y) out[4 * (y * kSide + 63)] = out[4 * (y * kSide + 62)];
            for (size_t x = 0; x < kSide; ++x) out[4 * (63 * kSide + x)] = out[4 * (62 * kSide + x)];
        }
    }
    return image;
}

}  // namespace korvath::adt

#include "korvath/blp/dxt.hpp"

#include <array>

namespace korvath::blp {

namespace {

using Rgba = std::array<uint8_t, 4>;

Rgba expand565(uint16_t c) {
    const uint8_t r = (c >> 11) & 0x1F, g = (c >> 5) & 0x3F, b = c & 0x1F;
    return {static_cast<uint8_t>((r << 3) | (r >> 2)), static_cast<uint8_t>((g << 2) | (g >> 4)),
            static_cast<uint8_t>((b << 3) | (b >> 2)), 255};
}

// The colour half of a block (8 bytes): four colours and sixteen 2-bit indices. Only DXT1 has
// the three-colour mode with transparent black.
void colour_block(const uint8_t* b, bool dxt1, std::array<Rgba, 16>& out) {
    const uint16_t c0 = static_cast<uint16_t>(b[0] | (b[1] << 8));
    const uint16_t c1 = static_cast<uint16_t>(b[2] | (b[3] << 8));
    std::array<Rgba, 4> palette{expand565(c0), expand565(c1), Rgba{}, Rgba{}};
    for (int i = 0; i < 3; ++i) {
        const int a = palette[0][i], z = palette[1][i];
        if (!dxt1 || c0 > c1) {
            palette[2][i] = static_cast<uint8_t>((2 * a + z) / 3);
            palette[3][i] = static_cast<uint8_t>((a + 2 * z) / 3);
        } else {
            palette[2][i] = static_cast<uint8_t>((a + z) / 2);
            palette[3][i] = 0;
        }
    }
    palette[2][3] = 255;
    palette[3][3] = (!dxt1 || c0 > c1) ? 255 : 0;
    const uint32_t bits = static_cast<uint32_t>(b[4]) | (static_cast<uint32_t>(b[5]) << 8) |
                          (static_cast<uint32_t>(b[6]) << 16) | (static_cast<uint32_t>(b[7]) << 24);
    for (int p = 0; p < 16; ++p) out[p] = palette[(bits >> (2 * p)) & 3];
}

void explicit_alpha(const uint8_t* b, std::array<Rgba, 16>& out) {
    for (int p = 0; p < 16; ++p) {
        const uint8_t nibble = (b[p / 2] >> (4 * (p % 2))) & 0xF;
        out[p][3] = static_cast<uint8_t>(nibble * 17);
    }
}

void interpolated_alpha(const uint8_t* b, std::array<Rgba, 16>& out) {
    const int a0 = b[0], a1 = b[1];
    std::array<uint8_t, 8> alpha{static_cast<uint8_t>(a0), static_cast<uint8_t>(a1)};
    if (a0 > a1) {
        for (int i = 1; i < 7; ++i) alpha[i + 1] = static_cast<uint8_t>(((7 - i) * a0 + i * a1) / 7);
    } else {
        for (int i = 1; i < 5; ++i) alpha[i + 1] = static_cast<uint8_t>(((5 - i) * a0 + i * a1) / 5);
        alpha[6] = 0;
        alpha[7] = 255;
    }
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits |= static_cast<uint64_t>(b[2 + i]) << (8 * i);
    for (int p = 0; p < 16; ++p) out[p][3] = alpha[(bits >> (3 * p)) & 7];
}

}  // namespace

uint32_t dxt_block_size(DxtFormat format) { return format == DxtFormat::Dxt1 ? 8 : 16; }

std::vector<uint8_t> dxt_decode(DxtFormat format, std::span<const uint8_t> blocks, uint32_t width,
                                uint32_t height) {
    std::vector<uint8_t> out(size_t{width} * height * 4, 0);
    const uint32_t bw = (width + 3) / 4, bh = (height + 3) / 4;
    const uint32_t size = dxt_block_size(format);
    std::array<Rgba, 16> px;
    for (uint32_t by = 0; by < bh; ++by) {
        for (uint32_t bx = 0; bx < bw; ++bx) {
            const size_t at = (size_t{by} * bw + bx) * size;
            if (at + size > blocks.size()) return out;
            const uint8_t* b = blocks.data() + at;
            switch (format) {
                case DxtFormat::Dxt1: colour_block(b, true, px); break;
                case DxtFormat::Dxt3: colour_block(b + 8, false, px); explicit_alpha(b, px); break;
                case DxtFormat::Dxt5: colour_block(b + 8, false, px); interpolated_alpha(b, px); break;
            }
            for (uint32_t y = 0; y < 4 && by * 4 + y < height; ++y) {
                for (uint32_t x = 0; x < 4 && bx * 4 + x < width; ++x) {
                    const size_t o = ((size_t{by} * 4 + y) * width + bx * 4 + x) * 4;
                    const Rgba& c = px[y * 4 + x];
                    out[o] = c[0];
                    out[o + 1] = c[1];
                    out[o + 2] = c[2];
                    out[o + 3] = c[3];
                }
            }
        }
    }
    return out;
}

}  // namespace korvath::blp

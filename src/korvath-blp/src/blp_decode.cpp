#include <algorithm>
#include <cmath>

#include "korvath/blp/blp.hpp"
#include "korvath/blp/dxt.hpp"
#include "korvath/core/le_bytes.hpp"

namespace korvath::blp {

namespace {

constexpr size_t kHeader = 148;
constexpr size_t kColorMapEnd = kHeader + 256 * 4;


ErrorKind kind(BlpErrorCode code) { return {kBlpError, static_cast<int>(code)}; }

DxtFormat dxt_format(uint8_t alpha_type) {
    if (alpha_type == 1) return DxtFormat::Dxt3;
    if (alpha_type == 7) return DxtFormat::Dxt5;
    return DxtFormat::Dxt1;
}

BlpFormat blp_format(DxtFormat f) {
    switch (f) {
        case DxtFormat::Dxt1: return BlpFormat::Dxt1;
        case DxtFormat::Dxt3: return BlpFormat::Dxt3;
        case DxtFormat::Dxt5: return BlpFormat::Dxt5;
    }
    return BlpFormat::Rgba8;
}

uint32_t floor_log2(uint32_t side) {
    if (side == 0) return 0;
    return static_cast<uint32_t>(std::floor(std::log2(static_cast<float>(side))));
}

std::vector<uint8_t> padded_blocks(std::span<const uint8_t> from, DxtFormat f, uint32_t w, uint32_t h) {
    const size_t need = size_t{(w + 3) / 4} * ((h + 3) / 4) * dxt_block_size(f);
    std::vector<uint8_t> blocks(need, 0);
    std::copy_n(from.begin(), std::min(need, from.size()), blocks.begin());
    return blocks;
}

std::vector<uint8_t> palettised(std::span<const uint8_t> file, std::span<const uint8_t> level,
                                uint8_t alpha_depth, uint32_t w, uint32_t h) {
    const size_t n = size_t{w} * h;
    std::vector<uint8_t> out(n * 4);
    const auto alpha = level.subspan(n);
    for (size_t i = 0; i < n; ++i) {
        const size_t entry = kHeader + 4 * size_t{level[i]};
        out[4 * i] = file[entry + 2];
        out[4 * i + 1] = file[entry + 1];
        out[4 * i + 2] = file[entry];
        uint8_t a = 255;
        switch (alpha_depth) {
            case 8: a = i < alpha.size() ? alpha[i] : 255; break;
            case 4: a = i / 2 < alpha.size() ? static_cast<uint8_t>(((alpha[i / 2] >> (4 * (i % 2))) & 0xF) * 17) : 0; break;
            case 1: a = (i / 8 < alpha.size() && (alpha[i / 8] >> (i % 8)) & 1) ? 255 : 0; break;
            default: break;
        }
        out[4 * i + 3] = a;
    }
    return out;
}

// Both decodes: `keep_blocks` keeps DXT levels as blocks.
Result<BlpTexture> decode(std::span<const uint8_t> bytes, bool keep_blocks) {
    if (bytes.size() < kHeader || !(bytes[0] == 'B' && bytes[1] == 'L' && bytes[2] == 'P' && bytes[3] == '2'))
        return fail(kind(BlpErrorCode::BadMagic), "not a BLP2 file (bad magic)");
    const uint8_t compression = bytes[8], alpha_depth = bytes[9], alpha_type = bytes[10], has_mips = bytes[11];
    const uint32_t width = le_u32(bytes, 12), height = le_u32(bytes, 16);
    if (width > kBlpMaxSide || height > kBlpMaxSide)
        return fail(kind(BlpErrorCode::TooLarge), "BLP dimensions {}x{} exceed the {} sanity cap", width, height,
                    kBlpMaxSide);
    if (bytes.size() < kColorMapEnd)
        return fail(kind(BlpErrorCode::ShortColorMap), "BLP color map shorter than 256 entries");

    BlpTexture t;
    t.width = width;
    t.height = height;
    t.max_level = has_mips ? std::max(floor_log2(width), floor_log2(height)) : 0;
    const uint32_t count = t.max_level == 0 ? 1 : std::min(t.max_level, 16u);
    const DxtFormat dxt = dxt_format(alpha_type);
    t.format = compression == 2 ? blp_format(dxt) : BlpFormat::Rgba8;

    for (uint32_t a = 0; a < count; ++a) {
        const uint32_t w = std::max(1u, width >> a), h = std::max(1u, height >> a);
        const uint64_t offset = le_u32(bytes, 20 + 4 * a), size = le_u32(bytes, 84 + 4 * a);
        if (a >= 1 && (offset == 0 || size == 0)) break;
        if (offset + size > bytes.size())
            return fail(kind(BlpErrorCode::MipOutOfBounds), "BLP mip level {} out of bounds", a);
        const auto level = bytes.subspan(offset, size);
        BlpLevel out{{}, w, h};
        switch (compression) {
            case 1:
                if (level.size() < size_t{w} * h)
                    return fail(kind(BlpErrorCode::Truncated), "truncated BLP: {}", "raw1 indices");
                out.data = palettised(bytes, level, alpha_depth, w, h);
                break;
            case 3:
                if (level.size() < size_t{w} * h * 4)
                    return fail(kind(BlpErrorCode::Truncated), "truncated BLP: {}", "raw3 pixels");
                out.data.resize(size_t{w} * h * 4);
                for (size_t i = 0; i < size_t{w} * h; ++i) {
                    out.data[4 * i] = level[4 * i + 2];
                    out.data[4 * i + 1] = level[4 * i + 1];
                    out.data[4 * i + 2] = level[4 * i];
                    out.data[4 * i + 3] = level[4 * i + 3];
                }
                break;
            case 2: {
                // The stated size is no limit here: as many block bytes as the file holds.
                auto blocks = padded_blocks(bytes.subspan(offset), dxt, w, h);
                out.data = keep_blocks ? std::move(blocks) : dxt_decode(dxt, blocks, w, h);
                break;
            }
            default:
                return fail(kind(BlpErrorCode::UnknownCompression), "unknown BLP compression {}", compression);
        }
        t.levels.push_back(std::move(out));
    }
    return t;
}

}  // namespace

Result<BlpImage> blp_decode_rgba(std::span<const uint8_t> bytes) {
    BlpTexture t = KORVATH_TRY(decode(bytes, false));
    return BlpImage{std::move(t.levels), t.max_level, t.width, t.height};
}

Result<BlpTexture> blp_decode_keep_blocks(std::span<const uint8_t> bytes) { return decode(bytes, true); }

std::vector<uint8_t> blp_level_to_rgba(BlpFormat format, uint32_t width, uint32_t height,
                                       std::span<const uint8_t> data) {
    if (format == BlpFormat::Rgba8) return {data.begin(), data.end()};
    const DxtFormat dxt = format == BlpFormat::Dxt1 ? DxtFormat::Dxt1
                          : format == BlpFormat::Dxt3 ? DxtFormat::Dxt3
                                                      : DxtFormat::Dxt5;
    return dxt_decode(dxt, padded_blocks(data, dxt, width, height), width, height);
}

std::vector<uint8_t> blp_decode_level(uint8_t kind, uint32_t width, uint32_t height, std::span<const uint8_t> data) {
    if (kind < 1 || kind > 3) return {data.begin(), data.end()};
    return blp_level_to_rgba(static_cast<BlpFormat>(kind), width, height, data);
}

}  // namespace korvath::blp

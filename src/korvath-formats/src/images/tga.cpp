#include "korvath/formats/images/tga.hpp"

namespace korvath::formats {

namespace {

uint16_t u16(std::span<const uint8_t> d, size_t at) { return static_cast<uint16_t>(d[at] | (d[at + 1] << 8)); }

template <typename... Args>
std::unexpected<Error> tga_fail(fmt::format_string<Args...> f, Args&&... args) {
    return fail(ErrorKind{kTgaError}, f, std::forward<Args>(args)...);
}

uint8_t widen5(uint32_t x) { return static_cast<uint8_t>((x << 3) | (x >> 2)); }

}  // namespace

Result<TgaImage> tga_decode(std::span<const uint8_t> bytes) {
    if (bytes.size() < 18) return tga_fail("TGA: truncated header ({} bytes)", bytes.size());
    const uint8_t id_length = bytes[0], map_type = bytes[1], type = bytes[2];
    const uint16_t map_first = u16(bytes, 3), map_length = u16(bytes, 5);
    const uint8_t entry_bits = bytes[7];
    const uint32_t width = u16(bytes, 12), height = u16(bytes, 14);
    const uint8_t depth = bytes[16], descriptor = bytes[17];

    const uint8_t base = type & 7;
    if (!(base >= 1 && base <= 3) || (type != base && type != base + 8))
        return tga_fail("TGA: unknown image type {}", type);
    const bool mapped = base == 1, grey = base == 3, rle = type >= 9;
    if ((mapped || grey) ? depth != 8 : (depth != 24 && depth != 32))
        return tga_fail("TGA: unsupported depth {} for image type {}", depth, type);
    if (mapped && map_type != 1) return tga_fail("TGA: image type {} is colour-mapped but declares no colour map", type);
    if (mapped && entry_bits != 15 && entry_bits != 16 && entry_bits != 24 && entry_bits != 32)
        return tga_fail("TGA: unsupported colour-map entry width {}", entry_bits);
    if (width == 0 || height == 0 || width > kTgaMaxSide || height > kTgaMaxSide)
        return tga_fail("TGA: implausible dimensions {}x{}", width, height);

    const uint64_t entry_bytes = (uint64_t{entry_bits} + 7) / 8;
    const uint64_t map_bytes = map_type == 1 ? uint64_t{map_length} * entry_bytes : 0;
    const uint64_t start = 18 + uint64_t{id_length} + map_bytes;
    if (bytes.size() < start)
        return mapped ? tga_fail("TGA: truncated colour map") : tga_fail("TGA: truncated before pixel data");
    const auto colour_map = bytes.subspan(start - map_bytes, map_bytes);

    const uint64_t b = mapped || grey ? 1 : depth / 8;
    const uint64_t pixels = uint64_t{width} * height;
    std::vector<uint8_t> stored;
    const uint8_t* data = nullptr;
    if (!rle) {
        if (bytes.size() - start < pixels * b) return tga_fail("TGA: pixel data truncated");
        data = bytes.data() + start;
    } else {
        // Grown packet by packet: a header's size never reserves memory the stream may not fill.
        uint64_t at = start, have = 0;
        while (have < pixels) {
            if (at >= bytes.size()) return tga_fail("TGA: RLE stream truncated");
            const uint8_t h = bytes[at++];
            const uint64_t count = (h & 0x7F) + 1;
            if (h & 0x80) {
                if (bytes.size() - at < b) return tga_fail("TGA: RLE run truncated");
                for (uint64_t i = 0; i < count; ++i) stored.insert(stored.end(), bytes.begin() + at, bytes.begin() + at + b);
                at += b;
            } else {
                if (bytes.size() - at < count * b) return tga_fail("TGA: RLE raw packet truncated");
                stored.insert(stored.end(), bytes.begin() + at, bytes.begin() + at + count * b);
                at += count * b;
            }
            have += count;
        }
        data = stored.data();
    }

    TgaImage img{width, height, std::vector<uint8_t>(pixels * 4)};
    const bool top_first = descriptor & 0x20, right_to_left = descriptor & 0x10;
    for (uint32_t r = 0; r < height; ++r) {
        const uint32_t sr = top_first ? r : height - 1 - r;
        for (uint32_t c = 0; c < width; ++c) {
            const uint32_t sc = right_to_left ? width - 1 - c : c;
            const uint8_t* p = data + (uint64_t{sr} * width + sc) * b;
            uint8_t* o = img.rgba.data() + (uint64_t{r} * width + c) * 4;
            if (grey) {
                o[0] = o[1] = o[2] = p[0];
                o[3] = 255;
            } else if (!mapped) {
                o[0] = p[2];
                o[1] = p[1];
                o[2] = p[0];
                o[3] = depth == 32 ? p[3] : 255;
            } else {
                const uint8_t i = p[0];
                const uint64_t entry = (uint64_t{i} - map_first) * entry_bytes;
                if (i < map_first || entry + entry_bytes > colour_map.size())
                    return tga_fail("TGA: colour index {} is outside the map", i);
                const uint8_t* e = colour_map.data() + entry;
                if (entry_bits >= 24) {
                    o[0] = e[2];
                    o[1] = e[1];
                    o[2] = e[0];
                    o[3] = entry_bits == 32 ? e[3] : 255;
                } else {
                    const uint32_t v = e[0] | (e[1] << 8);
                    o[0] = widen5((v >> 10) & 0x1F);
                    o[1] = widen5((v >> 5) & 0x1F);
                    o[2] = widen5(v & 0x1F);
                    o[3] = entry_bits == 15 ? 255 : ((v & 0x8000) ? 255 : 0);
                }
            }
        }
    }
    return img;
}

}  // namespace korvath::formats

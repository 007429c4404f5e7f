#include "korvath/formats/terrain/wdl.hpp"

#include <string>

namespace korvath::formats {

namespace {

constexpr uint32_t kMver = 0x4D564552;
constexpr uint32_t kMaof = 0x4D414F46;
constexpr uint32_t kMare = 0x4D415245;
constexpr uint64_t kMaofSize = 16384;
constexpr uint64_t kMareSize = 1090;

uint32_t u32(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}

// The chunk name an identifier stands for, in name order.
std::string letters(uint32_t id) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto c = static_cast<uint8_t>(id >> shift);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out += "\xEF\xBF\xBD";
        }
    }
    return out;
}

template <typename... Args>
std::unexpected<Error> wdl_fail(fmt::format_string<Args...> f, Args&&... args) {
    return fail(ErrorKind{kWdlError}, f, std::forward<Args>(args)...);
}

std::unexpected<Error> short_read() { return wdl_fail("failed to fill whole buffer"); }

}  // namespace

Result<WdlMap> wdl_parse(std::span<const uint8_t> bytes) {
    const uint64_t n = bytes.size();
    if (n < 8) return short_read();
    if (u32(bytes, 0) != kMver) return wdl_fail("expected MVER first, got {}", letters(u32(bytes, 0)));
    if (n < 12) return short_read();
    if (const uint32_t version = u32(bytes, 8); version != 18)
        return wdl_fail("unexpected WDL version {} (expected 18)", version);

    uint64_t at = 8 + uint64_t{u32(bytes, 4)};
    for (;;) {
        if (at > n || n - at < 8) return short_read();
        const uint32_t id = u32(bytes, at);
        const uint64_t size = u32(bytes, at + 4);
        at += 8;
        if (id == kMaof) {
            if (size != kMaofSize) return wdl_fail("MAOF is {} B, expected {} (4096 u32)", size, kMaofSize);
            break;
        }
        at += size;  // 64-bit: cannot overflow
    }
    if (n - at < kMaofSize) return short_read();

    WdlMap map;
    for (uint32_t i = 0; i < 4096; ++i) {
        const uint64_t offset = u32(bytes, at + 4 * i);
        if (offset == 0) continue;
        if (offset > n || n - offset < 8) return short_read();
        const uint32_t id = u32(bytes, offset);
        if (id != kMare) return wdl_fail("MAOF[{}] offset {} points at {}, expected MARE", i, offset, letters(id));
        const uint32_t size = u32(bytes, offset + 4);
        if (size < kMareSize) return wdl_fail("MARE[{}] is {} B, expected \u2265 {}", i, size, kMareSize);
        if (n - offset - 8 < kMareSize) return short_read();
        WdlTileHeights& tile = map.tiles[i];
        tile.present = true;
        tile.outer.resize(289);
        tile.inner.resize(256);
        const uint64_t data = offset + 8;
        for (size_t k = 0; k < 289; ++k) tile.outer[k] = static_cast<int16_t>(bytes[data + 2 * k] | (bytes[data + 2 * k + 1] << 8));
        for (size_t k = 0; k < 256; ++k) {
            const uint64_t o = data + 578 + 2 * k;
            tile.inner[k] = static_cast<int16_t>(bytes[o] | (bytes[o + 1] << 8));
        }
    }
    return map;
}

Result<WdlMap> wdl_read(const GameData& data, std::string_view map_dir) {
    const std::string path = fmt::format("World\\Maps\\{}\\{}.wdl", map_dir, map_dir);
    const auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading {}", path));
    return with_context(wdl_parse(bytes), fmt::format("parsing {}", path));
}

}  // namespace korvath::formats

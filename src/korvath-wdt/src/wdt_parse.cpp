#include <cstring>
#include <vector>

#include "korvath/wdt/wdt.hpp"

namespace korvath::wdt {

namespace {

constexpr uint64_t kMainSize = 4096 * 8;

uint32_t u32(std::span<const uint8_t> d, uint64_t at) {
    return static_cast<uint32_t>(d[at]) | (static_cast<uint32_t>(d[at + 1]) << 8) |
           (static_cast<uint32_t>(d[at + 2]) << 16) | (static_cast<uint32_t>(d[at + 3]) << 24);
}
float f32(std::span<const uint8_t> d, uint64_t at) {
    const uint32_t bits = u32(d, at);
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
}
std::array<float, 3> vec3(std::span<const uint8_t> d, uint64_t at) {
    return {f32(d, at), f32(d, at + 4), f32(d, at + 8)};
}

constexpr uint32_t id(const char (&n)[5]) {
    return (static_cast<uint32_t>(n[0]) << 24) | (static_cast<uint32_t>(n[1]) << 16) |
           (static_cast<uint32_t>(n[2]) << 8) | static_cast<uint32_t>(n[3]);
}

std::unexpected<Error> error(WdtErrorCode code, std::string_view message) {
    return fail(ErrorKind{kWdtError, static_cast<int>(code)}, "{}", message);
}

// UTF-8 with each maximal invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::span<const uint8_t> s) {
    std::string out;
    size_t i = 0;
    while (i < s.size()) {
        const uint8_t b = s[i];
        size_t need = 0;
        uint8_t lo = 0x80, hi = 0xBF;
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) need = 1;
        if (b >= 0xE0 && b <= 0xEF) need = 2, lo = b == 0xE0 ? 0xA0 : 0x80, hi = b == 0xED ? 0x9F : 0xBF;
        if (b >= 0xF0 && b <= 0xF4) need = 3, lo = b == 0xF0 ? 0x90 : 0x80, hi = b == 0xF4 ? 0x8F : 0xBF;
        size_t k = 1;
        for (; need && k <= need && i + k < s.size(); ++k) {
            const uint8_t c = s[i + k];
            if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) break;
        }
        if (need && k == need + 1) {
            out.append(reinterpret_cast<const char*>(s.data() + i), k);
        } else {
            out += "\xEF\xBF\xBD";
        }
        i += k;
    }
    return out;
}

}  // namespace

Result<WdtMap> wdt_parse(std::span<const uint8_t> bytes) {
    WdtMap map;
    bool has_main = false;
    std::string wmo_path;
    std::optional<std::span<const uint8_t>> modf;
    const uint64_t n = bytes.size();
    uint64_t at = 0;
    while (at != n) {
        if (at > n) break;  // a skip past the end ends the walk at the next header read
        if (n - at < 8) return error(WdtErrorCode::UnexpectedEof, "truncated WDT chunk header");
        const uint32_t chunk = u32(bytes, at);
        const uint64_t size = u32(bytes, at + 4);
        at += 8;
        const bool listed = (chunk == id("MPHD") && size >= 4) || (chunk == id("MWMO") && size >= 1) ||
                            (chunk == id("MODF") && size >= 64);
        if (listed) {
            if (n - at < size) return error(WdtErrorCode::UnexpectedEof, "WDT chunk runs past the end of the stream");
            const auto data = bytes.subspan(at, size);
            if (chunk == id("MPHD")) {
                map.wmo_only = data[0] & 1;
            } else if (chunk == id("MWMO")) {
                size_t end = 0;
                while (end < data.size() && data[end] != 0) ++end;
                std::string path = utf8_lossy(data.first(end));
                if (!path.empty()) wmo_path = std::move(path);
            } else {
                modf = data;
            }
            at += size;
        } else if (chunk == id("MAIN")) {
            if (n - at < kMainSize) return error(WdtErrorCode::UnexpectedEof, "failed to fill whole buffer");
            for (size_t i = 0; i < 4096; ++i) map.tiles[i] = bytes[at + 8 * i] & 1;
            has_main = true;
            at += kMainSize;
        } else {
            if (at > UINT64_MAX - size)
                return error(WdtErrorCode::InvalidInput, "invalid seek to a negative or overflowing position");
            at += size;
        }
    }
    if (!has_main) return error(WdtErrorCode::InvalidData, "WDT missing MAIN chunk");
    if (map.wmo_only && !wmo_path.empty() && modf) {
        WdtGlobalWmo g;
        g.name = std::move(wmo_path);
        g.position = vec3(*modf, 8);
        g.rotation = vec3(*modf, 20);
        g.doodad_set = static_cast<uint16_t>((*modf)[58] | ((*modf)[59] << 8));
        g.name_set = static_cast<uint16_t>((*modf)[60] | ((*modf)[61] << 8));
        map.global_wmo = std::move(g);
    }
    return map;
}

}  // namespace korvath::wdt

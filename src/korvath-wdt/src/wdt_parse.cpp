#include <cstring>
#include <vector>

#include "korvath/wdt/wdt.hpp"
#include "korvath/core/le_bytes.hpp"
#include "korvath/core/utf8.hpp"

namespace korvath::wdt {

namespace {

constexpr uint64_t kMainSize = 4096 * 8;

std::array<float, 3> vec3(std::span<const uint8_t> d, uint64_t at) {
    return {le_f32(d, at), le_f32(d, at + 4), le_f32(d, at + 8)};
}

std::unexpected<Error> error(WdtErrorCode code, std::string_view message) {
    return fail(ErrorKind{kWdtError, static_cast<int>(code)}, "{}", message);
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
        const uint32_t chunk = le_u32(bytes, at);
        const uint64_t size = le_u32(bytes, at + 4);
        at += 8;
        const bool listed = (chunk == chunk_id("MPHD") && size >= 4) || (chunk == chunk_id("MWMO") && size >= 1) ||
                            (chunk == chunk_id("MODF") && size >= 64);
        if (listed) {
            if (n - at < size) return error(WdtErrorCode::UnexpectedEof, "WDT chunk runs past the end of the stream");
            const auto data = bytes.subspan(at, size);
            if (chunk == chunk_id("MPHD")) {
                map.wmo_only = data[0] & 1;
            } else if (chunk == chunk_id("MWMO")) {
                size_t end = 0;
                while (end < data.size() && data[end] != 0) ++end;
                std::string path = utf8::lossy(data.first(end));
                if (!path.empty()) wmo_path = std::move(path);
            } else {
                modf = data;
            }
            at += size;
        } else if (chunk == chunk_id("MAIN")) {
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

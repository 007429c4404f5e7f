#include <algorithm>
#include <bit>

#include "korvath/core/le_bytes.hpp"
#include "korvath/adt/adt.hpp"
#include "korvath/core/utf8.hpp"

namespace korvath::adt {

namespace {

using Span = std::span<const uint8_t>;

constexpr uint64_t kMcnkHeader = 128;
constexpr uint64_t kLiquidStride = 804;
constexpr uint64_t kLiquidRead = 720;

std::array<float, 3> vec3(Span d, uint64_t at) { return {le_f32(d, at), le_f32(d, at + 4), le_f32(d, at + 8)}; }

std::vector<std::string> split_names(Span d) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t i = 0; i <= d.size(); ++i) {
        if (i == d.size() || d[i] == 0) {
            if (i > start) out.push_back(utf8::lossy(d.subspan(start, i - start)));
            start = i + 1;
        }
    }
    return out;
}

std::vector<uint32_t> offsets(Span d) {
    std::vector<uint32_t> out(d.size() / 4);
    for (size_t i = 0; i < out.size(); ++i) out[i] = le_u32(d, 4 * i);
    return out;
}

// A located sub-chunk: where its data starts and its own size field.
struct SubChunk {
    uint64_t start;
    uint64_t size_field;
};

std::optional<SubChunk> locate(Span d, uint64_t ofs, uint32_t id) {
    const uint64_t n = d.size();
    if (ofs == 0) return std::nullopt;
    if (ofs + 4 <= n && le_u32(d, ofs) == id) {
        if (ofs + 8 > n) return std::nullopt;
        return SubChunk{ofs + 8, le_u32(d, ofs + 4)};
    }
    if (ofs >= 8 && ofs - 4 <= n && le_u32(d, ofs - 8) == id && ofs <= n)
        return SubChunk{ofs, le_u32(d, ofs - 4)};
    return std::nullopt;
}

uint64_t available(Span d, uint64_t start, uint64_t length) {
    return std::min<uint64_t>(d.size(), start + length) - start;
}

Result<AdtChunk> parse_chunk(Span d) {
    if (d.size() < kMcnkHeader)
        return fail(ErrorKind{kAdtError, kAdtTruncated}, "truncated ADT: {}", "MCNK header");
    AdtChunk c;
    c.flags = le_u32(d, 0x00);
    c.index_x = le_u32(d, 0x04);
    c.index_y = le_u32(d, 0x08);
    c.area_id = le_u32(d, 0x34);
    c.holes = le_u16(d, 0x3C);
    std::copy_n(d.begin() + 0x40, 16, c.detail_layer_map.begin());
    std::copy_n(d.begin() + 0x50, 8, c.doodad_mask.begin());
    c.position = vec3(d, 0x68);

    if (auto s = locate(d, le_u32(d, 0x14), chunk_id("MCVT")); s && s->size_field != 0) {
        const uint64_t count = std::min<uint64_t>(145, available(d, s->start, s->size_field) / 4);
        auto& h = c.heights.emplace();
        h.reserve(count);
        for (uint64_t i = 0; i < count; ++i) h.push_back(le_f32(d, s->start + 4 * i));
    }
    if (auto s = locate(d, le_u32(d, 0x18), chunk_id("MCNR")); s && s->size_field != 0) {
        const uint64_t count = std::min<uint64_t>(145, available(d, s->start, s->size_field) / 3);
        auto& normals = c.normals.emplace();
        normals.reserve(count);
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t at = s->start + 3 * i;
            normals.push_back({d[at], d[at + 1], d[at + 2]});
        }
    }
    if (auto s = locate(d, le_u32(d, 0x1C), chunk_id("MCLY")); s && s->size_field != 0) {
        const uint64_t count = available(d, s->start, s->size_field) / 16;
        auto& layers = c.layers.emplace();
        layers.reserve(count);
        for (uint64_t i = 0; i < count; ++i) {
            const uint64_t at = s->start + 16 * i;
            layers.push_back({le_u32(d, at), le_u32(d, at + 4), le_u32(d, at + 8), le_u32(d, at + 12)});
        }
    }
    if (auto s = locate(d, le_u32(d, 0x24), chunk_id("MCAL"))) {
        const uint64_t count = available(d, s->start, le_u32(d, 0x28));
        c.alpha.emplace(d.begin() + s->start, d.begin() + s->start + count);
    }
    if (auto s = locate(d, le_u32(d, 0x2C), chunk_id("MCSH")); s && s->size_field != 0) {
        auto& shadow = c.shadow.emplace();
        shadow.fill(0);
        const uint64_t count = std::min<uint64_t>(512, available(d, s->start, s->size_field));
        std::copy_n(d.begin() + s->start, count, shadow.begin());
    }
    if (auto s = locate(d, le_u32(d, 0x60), chunk_id("MCLQ"))) {
        const uint64_t length = available(d, s->start, le_u32(d, 0x64));
        const int wanted = std::max(1, std::popcount((c.flags >> 2) & 0xF));
        for (int i = 0; i < wanted; ++i) {
            const uint64_t at = kLiquidStride * i;
            if (length < at || length - at < kLiquidRead) break;
            const uint64_t base = s->start + at;
            AdtLiquidLayer layer;
            layer.height_min = le_f32(d, base);
            layer.height_max = le_f32(d, base + 4);
            std::copy_n(d.begin() + base + 8, layer.vertices.size(), layer.vertices.begin());
            std::copy_n(d.begin() + base + 656, 64, layer.tile_flags.begin());
            c.liquids.push_back(layer);
        }
    }
    return c;
}

}  // namespace

std::string adt_name_at(std::span<const uint8_t> block, uint64_t offset) {
    const uint64_t start = std::min<uint64_t>(offset, block.size());
    uint64_t end = start;
    while (end < block.size() && block[end] != 0) ++end;
    return utf8::lossy(block.subspan(start, end - start));
}

Result<AdtFile> adt_parse(std::span<const uint8_t> bytes) {
    AdtFile file;
    Span mmdx, mwmo;
    std::vector<uint32_t> mmid, mwid;
    const uint64_t n = bytes.size();
    uint64_t at = 0;
    while (n - at >= 8) {
        const uint32_t id = le_u32(bytes, at);
        const uint64_t size = le_u32(bytes, at + 4);
        const uint64_t start = at + 8;
        const uint64_t end = std::min(n, start + size);
        const Span data = bytes.subspan(start, end - start);
        switch (id) {
            case chunk_id("MTEX"): file.textures = split_names(data); break;
            case chunk_id("MMDX"): mmdx = data; break;
            case chunk_id("MMID"): mmid = offsets(data); break;
            case chunk_id("MWMO"): mwmo = data; break;
            case chunk_id("MWID"): mwid = offsets(data); break;
            case chunk_id("MDDF"): {
                file.doodads.clear();
                file.doodads.reserve(data.size() / 36);
                for (uint64_t r = 0; r + 36 <= data.size(); r += 36) {
                    file.doodads.push_back({le_u32(data, r), le_u32(data, r + 4), vec3(data, r + 8),
                                            vec3(data, r + 20), le_u16(data, r + 32), le_u16(data, r + 34)});
                }
                break;
            }
            case chunk_id("MODF"): {
                file.wmos.clear();
                file.wmos.reserve(data.size() / 64);
                for (uint64_t r = 0; r + 64 <= data.size(); r += 64) {
                    file.wmos.push_back({le_u32(data, r), le_u32(data, r + 4), vec3(data, r + 8),
                                         vec3(data, r + 20), le_u16(data, r + 56), le_u16(data, r + 58),
                                         le_u16(data, r + 60)});
                }
                break;
            }
            case chunk_id("MCNK"): file.chunks.push_back(KORVATH_TRY(parse_chunk(data))); break;
            default: break;
        }
        at = end;
    }
    file.doodad_names.reserve(mmid.size());
    for (uint32_t o : mmid) file.doodad_names.push_back(adt_name_at(mmdx, o));
    file.wmo_names.reserve(mwid.size());
    for (uint32_t o : mwid) file.wmo_names.push_back(adt_name_at(mwmo, o));
    return file;
}

}  // namespace korvath::adt

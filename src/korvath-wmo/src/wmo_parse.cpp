#include <cstring>
#include <functional>

#include "korvath/wmo/wmo.hpp"
#include "korvath/core/le_bytes.hpp"

namespace korvath::wmo {

namespace {

using Span = std::span<const uint8_t>;


// Walks the chunks of a region; the visitor returns false to stop.
void walk(Span region, const std::function<bool(uint32_t, Span)>& visit) {
    const uint64_t n = region.size();
    uint64_t at = 0;
    while (n - at >= 8) {
        const uint64_t start = at + 8;
        const uint64_t end = std::min<uint64_t>(n, start + le_u32(region, at + 4));
        if (!visit(le_u32(region, at), region.subspan(start, end - start))) return;
        at = end;
    }
}

std::unexpected<Error> truncated(std::string_view chunk) {
    return fail(ErrorKind{kWmoError, static_cast<int>(WmoErrorCode::TruncatedChunk)}, "truncated WMO chunk: {}", chunk);
}

void read_motx(Span d, WmoRoot& root) {
    root.texture_names.clear();
    root.texture_offsets.clear();
    std::string current;
    for (size_t i = 0; i < d.size(); ++i) {
        const uint8_t b = d[i];
        if (b == 0) {
            if (!current.empty()) root.texture_names.push_back(std::move(current));
            current.clear();
            continue;
        }
        if (current.empty())
            root.texture_offsets[static_cast<uint32_t>(i)] = static_cast<uint32_t>(root.texture_names.size());
        if (b < 0x80) {
            current.push_back(static_cast<char>(b));
        } else {
            current.push_back(static_cast<char>(0xC0 | (b >> 6)));
            current.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
}

Result<WmoRoot> read_root(Span bytes) {
    WmoRoot root;
    std::optional<Error> failure;
    walk(bytes, [&](uint32_t chunk, Span d) {
        if (chunk == chunk_id("MOHD")) {
            if (d.size() < 8) {
                failure = truncated("MOHD").error();
                return false;
            }
            root.group_count = le_u32(d, 4);
        } else if (chunk == chunk_id("MOTX")) {
            read_motx(d, root);
        } else if (chunk == chunk_id("MOMT")) {
            for (uint64_t at = 0; at + 64 <= d.size(); at += 64) {
                WmoMaterial m;
                m.flags = le_u32(d, at);
                m.blend_mode = le_u32(d, at + 8);
                m.texture_offset = le_u32(d, at + 12);
                m.color1_rgb = {d[at + 18], d[at + 17], d[at + 16]};
                m.color2_rgb = {d[at + 30], d[at + 29], d[at + 28]};
                m.extra_32 = le_u32(d, at + 32);
                root.materials.push_back(m);
            }
        }
        return true;
    });
    if (failure) return std::unexpected(std::move(*failure));
    return root;
}

Result<std::optional<WmoLiquid>> read_liquid(Span d) {
    if (d.size() < 16) return std::nullopt;
    WmoLiquid l;
    l.x_verts = le_u32(d, 0);
    l.y_verts = le_u32(d, 4);
    l.x_tiles = le_u32(d, 8);
    l.y_tiles = le_u32(d, 12);
    const uint64_t verts = uint64_t{l.x_verts} * l.y_verts;
    const uint64_t tiles = uint64_t{l.x_tiles} * l.y_tiles;
    constexpr uint64_t kCap = 1u << 20;
    if (verts == 0 || verts > kCap || tiles == 0 || tiles > kCap) return std::nullopt;
    if (d.size() < 30) return truncated("MLIQ");
    if (d.size() < 30 + 8 * verts + tiles) return std::nullopt;
    l.corner = {le_f32(d, 16), le_f32(d, 20), le_f32(d, 24)};
    l.material = le_u16(d, 28);
    l.vertex_bytes.reserve(verts);
    l.heights.reserve(verts);
    for (uint64_t i = 0; i < verts; ++i) {
        l.vertex_bytes.push_back(d[30 + 8 * i]);
        l.heights.push_back(le_f32(d, 30 + 8 * i + 4));
    }
    const uint64_t flags_at = 30 + 8 * verts;
    l.tile_flags.assign(d.begin() + flags_at, d.begin() + flags_at + tiles);
    return l;
}

template <typename T, typename Read>
void append_records(Span d, uint64_t size, std::vector<T>& out, Read read) {
    out.reserve(out.size() + d.size() / size);
    for (uint64_t at = 0; at + size <= d.size(); at += size) out.push_back(read(at));
}

Result<WmoGroup> read_group(Span mogp) {
    WmoGroup g;
    g.flags = mogp.size() >= 12 ? le_u32(mogp, 8) : 0;
    g.liquid_type = mogp.size() >= 56 ? le_u32(mogp, 52) : 15;
    if (mogp.size() < 68 + 8) return g;
    std::optional<Error> failure;
    walk(mogp.subspan(68), [&](uint32_t chunk, Span d) {
        auto vec3 = [&](uint64_t at) { return std::array<float, 3>{le_f32(d, at), le_f32(d, at + 4), le_f32(d, at + 8)}; };
        switch (chunk) {
            case chunk_id("MOVT"): append_records(d, 12, g.vertices, vec3); break;
            case chunk_id("MONR"): append_records(d, 12, g.normals, vec3); break;
            case chunk_id("MOTV"):
                append_records(d, 8, g.uvs, [&](uint64_t at) { return std::array<float, 2>{le_f32(d, at), le_f32(d, at + 4)}; });
                break;
            case chunk_id("MOCV"): append_records(d, 4, g.colors, [&](uint64_t at) { return le_u32(d, at); }); break;
            case chunk_id("MOVI"): append_records(d, 2, g.indices, [&](uint64_t at) { return le_u16(d, at); }); break;
            case chunk_id("MOPY"):
                append_records(d, 2, g.triangle_materials, [&](uint64_t at) { return std::pair{d[at], d[at + 1]}; });
                break;
            case chunk_id("MOBA"):
                append_records(d, 24, g.batches, [&](uint64_t at) { return WmoBatch{le_u32(d, at + 12), le_u16(d, at + 16), d[at + 23]}; });
                break;
            case chunk_id("MLIQ"): {
                auto liquid = read_liquid(d);
                if (!liquid) {
                    failure = std::move(liquid).error();
                    return false;
                }
                g.liquid = std::move(*liquid);
                break;
            }
            default: break;
        }
        return true;
    });
    if (failure) return std::unexpected(std::move(*failure));
    return g;
}

}  // namespace

std::optional<std::span<const uint8_t>> wmo_find_chunk(std::span<const uint8_t> bytes, uint32_t chunk_id) {
    std::optional<Span> found;
    walk(bytes, [&](uint32_t chunk, Span d) {
        if (chunk != chunk_id) return true;
        found = d;
        return false;
    });
    return found;
}

Result<WmoFile> wmo_parse(std::span<const uint8_t> bytes) {
    bool root = false;
    std::optional<Span> group;
    walk(bytes, [&](uint32_t chunk, Span d) {
        if (chunk == chunk_id("MOGP")) {
            group = d;
            return false;
        }
        if (chunk == chunk_id("MOHD")) {
            root = true;
            return false;
        }
        return true;
    });
    if (group) return WmoFile(KORVATH_TRY(read_group(*group)));
    if (root) return WmoFile(KORVATH_TRY(read_root(bytes)));
    return fail(ErrorKind{kWmoError, static_cast<int>(WmoErrorCode::NotWmo)},
                "not a WMO (no MOHD root or MOGP group chunk)");
}

std::optional<uint32_t> wmo_texture_index(const WmoRoot& root, uint32_t texture_offset) {
    auto it = root.texture_offsets.find(texture_offset);
    if (it == root.texture_offsets.end()) return std::nullopt;
    return it->second;
}

}  // namespace korvath::wmo

#include "korvath/formats/models/wmo/wmo_group.hpp"

#include <cmath>
#include <limits>

#include "korvath/formats/models/wmo/wmo_root.hpp"
#include "korvath/wmo/wmo.hpp"
#include "models/file_bytes.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

std::vector<uint16_t> u16_list(std::span<const uint8_t> group, uint32_t id) {
    std::vector<uint16_t> out;
    const auto data = wmo_group_subchunk(group, id);
    if (!data) return out;
    const FileBytes b{*data};
    out.reserve(data->size() / 2);
    for (uint64_t at = 0; at + 2 <= data->size(); at += 2) out.push_back(b.u16(at));
    return out;
}

const wmo::WmoGroup* as_group(const Result<wmo::WmoFile>& parsed) {
    return parsed ? std::get_if<wmo::WmoGroup>(&*parsed) : nullptr;
}

bool is_exterior(uint32_t flags) { return (flags & 0x48) != 0; }

struct LiquidClass {
    uint8_t liquid_class;
    bool depth;
};

std::optional<LiquidClass> class_of(uint32_t type) {
    switch (type) {
        case 0: case 4: return LiquidClass{0, true};
        case 1: return LiquidClass{2, true};
        case 2: case 6: return LiquidClass{3, false};
        case 3: case 7: return LiquidClass{4, false};
        case 8: return LiquidClass{1, true};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::span<const uint8_t>> wmo_group_subchunk(std::span<const uint8_t> group, uint32_t id) {
    const auto mogp = wmo::wmo_find_chunk(group, wmo_chunk_id("MOGP"));
    if (!mogp) return std::nullopt;
    const FileBytes b{*mogp};
    const uint64_t n = mogp->size();
    uint64_t at = 68;
    while (at <= n && n - at >= 8) {
        const uint64_t start = at + 8;
        const uint64_t end = std::min<uint64_t>(n, start + b.u32(at + 4));
        if (b.u32(at) == id) return mogp->subspan(start, end - start);
        at = end;
    }
    return std::nullopt;
}

std::vector<uint16_t> wmo_group_light_refs(std::span<const uint8_t> group) {
    return u16_list(group, wmo_chunk_id("MOLR"));
}

std::vector<uint16_t> wmo_group_doodad_refs(std::span<const uint8_t> group) {
    return u16_list(group, wmo_chunk_id("MODR"));
}

std::optional<WmoInteriorMesh> wmo_group_interior_mesh(std::span<const uint8_t> group) {
    const auto parsed = wmo::wmo_parse(group);
    const auto* g = as_group(parsed);
    if (!g || is_exterior(g->flags) || g->colors.size() != g->vertices.size()) return std::nullopt;
    WmoInteriorMesh mesh;
    mesh.positions = g->vertices;
    const size_t triangles = g->indices.size() / 3;
    for (size_t t = 0; t < triangles; ++t) {
        uint8_t flags = 0, material = 255;
        if (t < g->triangle_materials.size()) std::tie(flags, material) = g->triangle_materials[t];
        if (flags & 0x88) continue;
        for (size_t c = 0; c < 3; ++c) mesh.indices.push_back(g->indices[3 * t + c]);
        mesh.triangle_flags.push_back(flags);
        mesh.triangle_materials.push_back(material);
    }
    mesh.colours.reserve(g->colors.size());
    for (uint32_t bgra : g->colors) {
        mesh.colours.push_back({static_cast<uint8_t>(bgra >> 16), static_cast<uint8_t>(bgra >> 8),
                                static_cast<uint8_t>(bgra)});
    }
    return mesh;
}

std::optional<WmoLiquidMesh> wmo_group_liquid(std::span<const uint8_t> group) {
    const auto parsed = wmo::wmo_parse(group);
    const auto* g = as_group(parsed);
    if (!g || !g->liquid) return std::nullopt;
    const auto& l = *g->liquid;
    const uint64_t verts = uint64_t{l.x_verts} * l.y_verts;
    const uint64_t tiles = uint64_t{l.x_tiles} * l.y_tiles;
    if (l.x_verts <= 1 || l.y_verts <= 1 || uint64_t{l.x_tiles} + 1 != l.x_verts ||
        uint64_t{l.y_tiles} + 1 != l.y_verts || l.heights.size() < verts || l.tile_flags.size() < tiles) {
        return std::nullopt;
    }
    uint32_t type = g->liquid_type & 0xF;
    if (g->liquid_type == 15) {
        std::optional<uint32_t> found;
        for (uint64_t t = 0; t < tiles && !found; ++t) {
            if ((l.tile_flags[t] & 0xF) != 0xF) found = l.tile_flags[t] & 0xF;
        }
        if (!found) return std::nullopt;
        type = *found;
    }
    const auto cls = class_of(type);
    if (!cls) return std::nullopt;

    WmoLiquidMesh m;
    m.tile_drawn.assign(tiles, 0);
    m.tile_bit7.assign(tiles, 0);
    m.indices.reserve(tiles * 6);
    std::vector<uint8_t> used(verts, 0);
    bool any = false;
    for (uint32_t r = 0; r < l.y_tiles; ++r) {
        for (uint32_t c = 0; c < l.x_tiles; ++c) {
            const uint64_t t = uint64_t{r} * l.x_tiles + c;
            const uint8_t flags = l.tile_flags[t];
            if ((flags & 0xF) == 0xF) continue;
            any = true;
            m.tile_drawn[t] = 1;
            m.tile_bit7[t] = (flags >> 7) & 1;
            const uint32_t tl = r * l.x_verts + c, tr = tl + 1, bl = tl + l.x_verts, br = bl + 1;
            m.indices.insert(m.indices.end(), {tl, bl, br, tl, br, tr});
            used[tl] = used[tr] = used[bl] = used[br] = 1;
        }
    }
    if (!any) return std::nullopt;

    float floor = std::numeric_limits<float>::infinity();
    for (uint64_t v = 0; v < verts; ++v) {
        if (used[v] && std::isfinite(l.heights[v]) && l.heights[v] < floor) floor = l.heights[v];
    }
    if (std::isinf(floor)) floor = l.corner[2];

    m.positions.reserve(verts);
    m.uvs.reserve(verts);
    m.depths.reserve(verts);
    for (uint32_t y = 0; y < l.y_verts; ++y) {
        for (uint32_t x = 0; x < l.x_verts; ++x) {
            const uint64_t v = uint64_t{y} * l.x_verts + x;
            const float h = used[v] && std::isfinite(l.heights[v]) ? l.heights[v] : floor;
            const float px = l.corner[0] + static_cast<float>(x) * kWmoLiquidCell;
            const float py = l.corner[1] + static_cast<float>(y) * kWmoLiquidCell;
            m.positions.push_back({px, py, h});
            m.uvs.push_back({px / kWmoLiquidCell, py / kWmoLiquidCell});
            m.depths.push_back(cls->depth && v < l.vertex_bytes.size() ? l.vertex_bytes[v] / 255.0f : 0.0f);
        }
    }
    m.x_verts = l.x_verts;
    m.y_verts = l.y_verts;
    m.material = l.material;
    m.liquid_class = cls->liquid_class;
    m.liquid_type = static_cast<uint8_t>(type);
    return m;
}

}  // namespace korvath::formats

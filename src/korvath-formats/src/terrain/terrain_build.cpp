#include <cmath>

#include "korvath/adt/adt.hpp"
#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/formats/terrain/world_grid.hpp"

namespace korvath::formats {

namespace {

constexpr size_t kVertices = 145;
constexpr size_t kMaxIndices = 768;

void build_vertices(const adt::AdtChunk& c, TerrainChunkMesh& m) {
    const auto& h = *c.heights;
    const float p0 = c.position[0], p1 = c.position[1], p2 = c.position[2];
    const bool with_normals = c.normals && c.normals->size() >= kVertices;
    m.positions.reserve(kVertices);
    m.uvs.reserve(kVertices);
    if (with_normals) m.normals.reserve(kVertices);
    for (uint32_t r = 0; r <= 8; ++r) {
        const float rf = static_cast<float>(r);
        for (uint32_t col = 0; col <= 8; ++col) {
            const float cf = static_cast<float>(col);
            m.positions.push_back({snap_to_quad_grid(p0 - rf * kQuadSize),
                                   snap_to_quad_grid(p1 - cf * kQuadSize), h[17 * r + col] + p2});
            m.uvs.push_back({cf * 0.125f, rf * 0.125f});
        }
        if (r == 8) break;
        for (uint32_t col = 0; col < 8; ++col) {
            const float cf = static_cast<float>(col);
            m.positions.push_back({p0 - (rf * kQuadSize + kHalfQuad), p1 - (cf * kQuadSize + kHalfQuad),
                                   h[17 * r + 9 + col] + p2});
            m.uvs.push_back({(cf + 0.5f) * 0.125f, (rf + 0.5f) * 0.125f});
        }
    }
    if (with_normals) {
        for (size_t i = 0; i < kVertices; ++i) {
            const auto& n = (*c.normals)[i];
            m.normals.push_back({static_cast<int8_t>(n[0]) / 127.0f, static_cast<int8_t>(n[1]) / 127.0f,
                                 static_cast<int8_t>(n[2]) / 127.0f});
        }
    }
}

void build_indices(uint16_t holes, std::vector<uint32_t>& out) {
    out.reserve(kMaxIndices);
    for (uint32_t r = 0; r < 8; ++r) {
        for (uint32_t c = 0; c < 8; ++c) {
            if (holes & (1u << (4 * (r / 2) + c / 2))) continue;
            const uint32_t tl = 17 * r + c, tr = tl + 1, centre = tl + 9, bl = tl + 17, br = tl + 18;
            out.insert(out.end(), {centre, tl, bl, centre, bl, br, centre, br, tr, centre, tr, tl});
        }
    }
}

std::optional<TerrainChunkMesh> build_chunk(const adt::AdtFile& file, const adt::AdtChunk& c,
                                           float ocean_depth_divisor) {
    if (!c.heights || c.heights->size() < kVertices) return std::nullopt;
    TerrainChunkMesh m;
    build_vertices(c, m);
    build_indices(c.holes, m.indices);

    size_t usable = 0;
    if (c.layers) {
        for (const adt::AdtLayer& layer : *c.layers) {
            if (layer.texture_index >= file.textures.size()) continue;
            m.layer_textures.push_back(file.textures[layer.texture_index]);
            m.layer_effects.push_back(layer.ground_effect);
            ++usable;
        }
    }
    if (!m.layer_textures.empty()) m.base_texture = m.layer_textures.front();
    if (usable >= 2) m.alpha = adt::combined_alpha(c, false, true);

    if (c.shadow) {
        auto& mask = m.shadow.emplace(4096, 0);
        for (size_t i = 0; i < 64; ++i)
            for (size_t j = 0; j < 64; ++j)
                if ((*c.shadow)[8 * i + j / 8] & (1u << (j % 8))) mask[64 * i + j] = 255;
    }
    for (size_t k = 0; k < 64; ++k) {
        m.detail_layers[k] = (c.detail_layer_map[k / 4] >> (2 * (k % 4))) & 3;
        m.doodad_mask[k] = (c.doodad_mask[k / 8] >> (k % 8)) & 1;
    }
    for (const auto& layer : c.liquids)
        if (auto mesh = adt_liquid_mesh(layer, c.position, ocean_depth_divisor)) m.liquids.push_back(std::move(*mesh));

    m.index_x = c.index_x;
    m.index_y = c.index_y;
    m.area_id = c.area_id;
    m.holes = c.holes;
    m.impassable = c.flags & 0x2;
    return m;
}

std::array<float, 3> placement_to_world(const std::array<float, 3>& p) {
    return {kMapCorner - p[2], kMapCorner - p[0], p[1]};
}

}  // namespace

Result<AdtTerrain> adt_terrain_build(std::span<const uint8_t> bytes, float ocean_depth_divisor) {
    const adt::AdtFile file = KORVATH_TRY_CTX(adt::adt_parse(bytes), "parsing ADT");
    AdtTerrain t;
    t.chunks.reserve(file.chunks.size());
    for (const auto& c : file.chunks)
        if (auto mesh = build_chunk(file, c, ocean_depth_divisor)) t.chunks.push_back(std::move(*mesh));
    if (t.chunks.empty())
        return fail(ErrorKind{"FormatError"}, "ADT produced no terrain chunks (no MCVT height data?)");

    for (const auto& d : file.doodads) {
        if (d.name_index >= file.doodad_names.size()) continue;
        t.doodads.push_back({file.doodad_names[d.name_index], placement_to_world(d.position), d.rotation,
                             static_cast<float>(d.scale) * (1.0f / 1024.0f), d.unique_id});
    }
    for (const auto& w : file.wmos) {
        if (w.name_index >= file.wmo_names.size()) continue;
        t.wmos.push_back({file.wmo_names[w.name_index], placement_to_world(w.position), w.rotation,
                          w.unique_id, w.doodad_set, w.name_set});
    }
    return t;
}

}  // namespace korvath::formats

#include <algorithm>
#include <cmath>

#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/formats/terrain/world_grid.hpp"

namespace korvath::formats {

namespace {

using Vec3 = std::array<float, 3>;

// The height of the point in triangle (a, b, c) when it lies inside (barycentric >= 0).
std::optional<float> triangle_height(const Vec3& a, const Vec3& b, const Vec3& c, double px, double py) {
    const double det = (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
                       (static_cast<double>(c[0]) - a[0]) * (static_cast<double>(b[1]) - a[1]);
    if (std::fabs(det) < 1e-9) return std::nullopt;
    const double la = ((b[0] - px) * (c[1] - py) - (c[0] - px) * (b[1] - py)) / det;
    const double lb = ((c[0] - px) * (a[1] - py) - (a[0] - px) * (c[1] - py)) / det;
    const double lc = 1.0 - la - lb;
    if (!(la >= 0 && lb >= 0 && lc >= 0)) return std::nullopt;
    return static_cast<float>(la * a[2] + lb * b[2] + lc * c[2]);
}

// The point's fraction (fx, fy) across a chunk; covered when both lie in [0, 1].
struct Fraction {
    float fx, fy;
    bool covers() const { return fx >= 0 && fx <= 1 && fy >= 0 && fy <= 1; }
};

Fraction fraction_in(const TerrainChunkMesh& c, float x, float y) {
    const auto& o = c.positions.front();
    return {(o[0] - x) / kTileSize * 16, (o[1] - y) / kTileSize * 16};
}

std::optional<float> chunk_height(const TerrainChunkMesh& c, float x, float y) {
    return terrain_chunk_height_at(c.positions, c.indices, c.holes, x, y);
}

// With a full tile the chunk under the point is found from the first chunk's corner.
const TerrainChunkMesh* shortcut_chunk(std::span<const TerrainChunkMesh> chunks, float x, float y,
                                       bool& applies) {
    applies = false;
    if (chunks.size() != 256 || chunks.front().positions.empty()) return nullptr;
    const auto& o = chunks.front().positions.front();
    const float gx = (o[0] - x) / kChunkSize, gy = (o[1] - y) / kChunkSize;
    if (!(gx >= 0 && gx < 16 && gy >= 0 && gy < 16)) return nullptr;
    applies = true;
    return &chunks[16 * static_cast<size_t>(gx) + static_cast<size_t>(gy)];
}

}  // namespace

std::optional<float> terrain_chunk_height_at(std::span<const std::array<float, 3>> p,
                                             std::span<const uint32_t> indices, uint16_t holes,
                                             float x, float y) {
    if (p.empty()) return std::nullopt;
    constexpr float kTile = 533.33331f;
    const float u = (p[0][0] - x) / kTile * 16, v = (p[0][1] - y) / kTile * 16;
    if (u < 0 || u > 1 || v < 0 || v > 1 || std::isnan(u) || std::isnan(v)) return std::nullopt;

    if (p.size() == 145) {
        const uint32_t row = std::min(static_cast<uint32_t>(u * 8), 7u);
        const uint32_t col = std::min(static_cast<uint32_t>(v * 8), 7u);
        if (holes & (1u << ((col >> 1) | ((row & 6) << 1)))) return std::nullopt;
        const uint32_t tl = row * 17 + col, tr = tl + 1, bl = tl + 17, br = tl + 18, centre = tl + 9;
        const uint32_t sides[4][2] = {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}};
        for (const auto& s : sides)
            if (auto h = triangle_height(p[centre], p[s[0]], p[s[1]], x, y)) return h;
        return std::nullopt;
    }
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= p.size() || b >= p.size() || c >= p.size()) continue;
        if (auto h = triangle_height(p[a], p[b], p[c], x, y)) return h;
    }
    return std::nullopt;
}

std::optional<float> adt_terrain_height_at(std::span<const TerrainChunkMesh> chunks, float x, float y) {
    bool applies = false;
    if (const auto* c = shortcut_chunk(chunks, x, y, applies)) return chunk_height(*c, x, y);
    for (const auto& c : chunks)
        if (auto h = chunk_height(c, x, y)) return h;
    return std::nullopt;
}

TerrainShadow adt_terrain_shadow_at(std::span<const TerrainChunkMesh> chunks, float x, float y) {
    bool applies = false;
    const TerrainChunkMesh* chunk = shortcut_chunk(chunks, x, y, applies);
    Fraction f{};
    if (applies) {
        if (chunk->positions.empty()) return TerrainShadow::NoChunk;
        f = fraction_in(*chunk, x, y);
        if (!f.covers()) return TerrainShadow::NoChunk;
    } else {
        for (const auto& c : chunks) {
            if (c.positions.empty()) continue;
            f = fraction_in(c, x, y);
            if (f.covers()) {
                chunk = &c;
                break;
            }
        }
        if (!chunk) return TerrainShadow::NoChunk;
    }
    if (!chunk->shadow) return TerrainShadow::Lit;
    const size_t i = std::min(static_cast<size_t>(f.fx * 64), size_t{63});
    const size_t j = std::min(static_cast<size_t>(f.fy * 64), size_t{63});
    return ((*chunk->shadow)[64 * i + j] & 0x80) ? TerrainShadow::Shaded : TerrainShadow::Lit;
}

std::optional<uint32_t> adt_terrain_ground_effect_at(std::span<const TerrainChunkMesh> chunks,
                                                     float x, float y) {
    for (const auto& c : chunks) {
        if (c.positions.empty()) continue;
        const Fraction f = fraction_in(c, x, y);
        if (!f.covers()) continue;
        const size_t i = std::min(static_cast<size_t>(f.fx * 8), size_t{7});
        const size_t j = std::min(static_cast<size_t>(f.fy * 8), size_t{7});
        const uint8_t layer = c.detail_layers[8 * i + j];
        if (layer < c.layer_effects.size() && c.layer_effects[layer] != 0xFFFFFFFF)
            return c.layer_effects[layer];
    }
    return std::nullopt;
}

std::optional<uint32_t> adt_terrain_area_id_at(std::span<const TerrainChunkMesh> chunks, float x,
                                               float y) {
    for (const auto& c : chunks) {
        if (c.positions.empty()) continue;
        if (fraction_in(c, x, y).covers()) return c.area_id;
    }
    return std::nullopt;
}

}  // namespace korvath::formats

#include "korvath/formats/terrain/liquid_mesh.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "korvath/formats/terrain/world_grid.hpp"

namespace korvath::formats {

namespace {

constexpr size_t kGrid = 9;
constexpr uint8_t kNoLiquid = 15;

float vertex_height(const adt::AdtLiquidLayer& layer, size_t k) {
    float h;
    std::memcpy(&h, layer.vertices.data() + 8 * k + 4, 4);
    return h;
}

bool usable(float h) { return std::isfinite(h) && std::fabs(h) < 1e9f; }

}  // namespace

std::optional<TerrainLiquid> adt_liquid_mesh(const adt::AdtLiquidLayer& layer,
                                             const std::array<float, 3>& chunk_position,
                                             float ocean_depth_divisor) {
    std::array<bool, kGrid * kGrid> ok;
    for (size_t k = 0; k < ok.size(); ++k) ok[k] = usable(vertex_height(layer, k));

    TerrainLiquid out;
    std::array<uint32_t, 16> counts{};
    for (uint32_t i = 0; i < 8; ++i) {
        for (uint32_t k = 0; k < 8; ++k) {
            const uint8_t type = layer.tile_flags[8 * i + k] & 0xF;
            const uint32_t tl = 9 * i + k;
            if (type == kNoLiquid || !ok[tl] || !ok[tl + 1] || !ok[tl + 9] || !ok[tl + 10]) continue;
            ++counts[type];
            out.tile_mask[8 * i + k] = 1;
            out.indices.insert(out.indices.end(), {tl, tl + 9, tl + 10, tl, tl + 10, tl + 1});
        }
    }
    if (out.indices.empty()) return std::nullopt;

    uint8_t dominant = 0;
    for (uint8_t t = 1; t < 16; ++t)
        if (counts[t] >= counts[dominant]) dominant = t;
    out.tile_type = dominant;

    float divisor = 0;
    bool magma = false;
    switch (dominant & 3) {
        case 0: out.kind = 0; divisor = 42; break;
        case 1: out.kind = 2; divisor = ocean_depth_divisor; break;
        case 2: out.kind = 3; magma = true; break;
        default: return std::nullopt;
    }

    out.positions.reserve(81);
    out.uvs.reserve(81);
    out.depths.reserve(81);
    for (size_t k = 0; k < kGrid * kGrid; ++k) {
        const float row = static_cast<float>(k / kGrid), col = static_cast<float>(k % kGrid);
        const float x = snap_to_quad_grid(chunk_position[0] - row * kQuadSize);
        const float y = snap_to_quad_grid(chunk_position[1] - col * kQuadSize);
        const float z = ok[k] ? vertex_height(layer, k) : layer.height_min;
        out.positions.push_back({x, y, z});
        const uint8_t* v = layer.vertices.data() + 8 * k;
        if (magma) {
            const uint16_t s = static_cast<uint16_t>(v[0] | (v[1] << 8));
            const uint16_t t = static_cast<uint16_t>(v[2] | (v[3] << 8));
            out.uvs.push_back({s * 0.01171875f, t * 0.01171875f});
            out.depths.push_back(0);
        } else {
            out.uvs.push_back({col * 0.25f, row * 0.25f});
            out.depths.push_back(std::clamp(v[0] / divisor, 0.0f, 1.0f));
        }
    }
    return out;
}

}  // namespace korvath::formats

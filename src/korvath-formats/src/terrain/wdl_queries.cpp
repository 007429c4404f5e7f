#include <algorithm>
#include <cmath>

#include "korvath/formats/terrain/world_grid.hpp"
#include "korvath/formats/terrain/wdl.hpp"

namespace korvath::formats {

namespace {

constexpr double kCorner = 17066.666015625;       // the f32 17066.666
constexpr double kCell = 33.33333206176758;       // the f32 33.333332

}  // namespace

std::vector<std::pair<uint32_t, uint32_t>> wdl_tiles_around(const WdlMap& map, int32_t radius, float x, float y) {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    if (radius < 0) return out;
    const int64_t column = tile_index_of(y), row = tile_index_of(x);
    for (int64_t r = std::max<int64_t>(row - radius, 0); r <= std::min<int64_t>(row + radius, 63); ++r) {
        for (int64_t c = std::max<int64_t>(column - radius, 0); c <= std::min<int64_t>(column + radius, 63); ++c) {
            if (map.tiles[r * 64 + c].present) out.emplace_back(static_cast<uint32_t>(c), static_cast<uint32_t>(r));
        }
    }
    return out;
}

std::optional<float> wdl_height_at(const WdlMap& map, float x, float y) {
    const double cx = (kCorner - x) / kCell, cy = (kCorner - y) / kCell;
    if (!(cx >= 0 && cx < 1024 && cy >= 0 && cy < 1024)) return std::nullopt;
    const auto R = static_cast<uint32_t>(std::floor(cx)), C = static_cast<uint32_t>(std::floor(cy));
    const WdlTileHeights& tile = map.tiles[(R / 16) * 64 + C / 16];
    if (!tile.present) return std::nullopt;
    const uint32_t r = R % 16, c = C % 16;
    const double fx = cx - R, fy = cy - C;
    const double tl = tile.outer[r * 17 + c], tr = tile.outer[r * 17 + c + 1];
    const double bl = tile.outer[(r + 1) * 17 + c], br = tile.outer[(r + 1) * 17 + c + 1];
    const double m = tile.inner[r * 16 + c];

    double s, t, p, q;
    if (fy >= fx && 1 - fy >= fx) {
        s = tl, t = tr, p = fy, q = fx;
    } else if (fx >= fy && fx >= 1 - fy) {
        s = bl, t = br, p = fy, q = 1 - fx;
    } else if (fx > fy) {
        s = tl, t = bl, p = fx, q = fy;
    } else {
        s = tr, t = br, p = fx, q = 1 - fy;
    }
    if (q >= 0.5) return static_cast<float>(m);
    const double e = s + (p - q) / (1 - 2 * q) * (t - s);
    return static_cast<float>(e + (m - e) * 2 * q);
}

std::optional<WdlTileMesh> wdl_tile_mesh(const WdlMap& map, uint32_t column, uint32_t row) {
    if (column >= 64 || row >= 64) return std::nullopt;
    const WdlTileHeights& tile = map.tiles[row * 64 + column];
    if (!tile.present) return std::nullopt;
    WdlTileMesh mesh;
    mesh.positions.reserve(545);
    auto vertex = [&](double i, double j, int16_t z) {
        mesh.positions.push_back({static_cast<float>(kCorner - (16.0 * row + i) * kCell),
                                  static_cast<float>(kCorner - (16.0 * column + j) * kCell), static_cast<float>(z)});
    };
    for (uint32_t i = 0; i <= 16; ++i)
        for (uint32_t j = 0; j <= 16; ++j) vertex(i, j, tile.outer[i * 17 + j]);
    for (uint32_t i = 0; i < 16; ++i)
        for (uint32_t j = 0; j < 16; ++j) vertex(i + 0.5, j + 0.5, tile.inner[i * 16 + j]);
    mesh.indices.reserve(3072);
    for (uint32_t i = 0; i < 16; ++i) {
        for (uint32_t j = 0; j < 16; ++j) {
            const uint32_t tl = 17 * i + j, m = 289 + 16 * i + j;
            mesh.indices.insert(mesh.indices.end(), {m, tl, tl + 17, m, tl + 17, tl + 18, m, tl + 18, tl + 1, m, tl + 1, tl});
        }
    }
    return mesh;
}

}  // namespace korvath::formats

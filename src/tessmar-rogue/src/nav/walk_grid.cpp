#include "tessmar/rogue/nav/walk_grid.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "terrain/float_cells.hpp"

namespace tessmar::rogue::nav {
namespace {

namespace kf = korvath::formats;

constexpr float kSeamNudge = 0.07f;
// The farthest the disc and ring searches look, whatever they are asked: the grid's radius is
// at most 512, its tiles reach about 800 beyond the centre.
constexpr double kMaxSearchRadius = 1024;

std::optional<float> terrain_once(const WalkGrid& grid, float x, float y) {
    const size_t n = std::min(grid.tiles.size(), grid.tile_rects.size());
    for (size_t i = 0; i < n; ++i) {
        if (!grid.tile_rects[i].contains(x, y)) continue;
        if (auto h = kf::adt_terrain_height_at(grid.tiles[i].terrain.chunks, x, y)) return h;
    }
    return std::nullopt;
}

// The raised floor over terrain height t at the point, when one stands higher.
float raised_over(const WalkGrid& grid, float x, float y, float t) {
    if (!grid.raised_floor) return t;
    auto h = terrain::height_field_at(*grid.raised_floor, x, y);
    return h && *h > t ? *h : t;
}

// How far from (x, y) any ground can be: the farthest corner of the tiles and the indoor field.
// Searches stop there, whatever radius they were given.
double ground_reach(const WalkGrid& grid, float x, float y) {
    double reach = 0;
    auto corner = [&](double cx, double cy) { reach = std::max(reach, std::hypot(cx - x, cy - y)); };
    for (const auto& r : grid.tile_rects) {
        if (r.min_x > r.max_x) continue;
        corner(r.min_x, r.min_y), corner(r.min_x, r.max_y), corner(r.max_x, r.min_y), corner(r.max_x, r.max_y);
    }
    if (grid.indoor) {
        const double ox = grid.indoor->origin_x, oy = grid.indoor->origin_y, span = grid.indoor->side * 0.5;
        corner(ox, oy), corner(ox + span, oy), corner(ox, oy + span), corner(ox + span, oy + span);
    }
    return std::isfinite(reach) ? std::min(reach + 1, kMaxSearchRadius) : 0;
}

}  // namespace

TileRect tile_rect(const LoadedTerrainTile& tile) {
    TileRect r;
    for (const auto& chunk : tile.terrain.chunks) {
        for (const auto& p : chunk.positions) {
            r.min_x = std::min(r.min_x, p[0]);
            r.min_y = std::min(r.min_y, p[1]);
            r.max_x = std::max(r.max_x, p[0]);
            r.max_y = std::max(r.max_y, p[1]);
        }
    }
    return r;
}

std::optional<float> grid_terrain_height_at(const WalkGrid& grid, float x, float y) {
    if (auto h = terrain_once(grid, x, y)) return h;
    if (auto h = terrain_once(grid, x + kSeamNudge, y + kSeamNudge)) return h;
    return terrain_once(grid, x - kSeamNudge, y - kSeamNudge);
}

std::optional<float> grid_ground_height_at(const WalkGrid& grid, float x, float y) {
    if (grid.indoor) return terrain::height_field_at(*grid.indoor, x, y);
    auto t = grid_terrain_height_at(grid, x, y);
    if (!t) return std::nullopt;
    return raised_over(grid, x, y, *t);
}

float grid_ground_height_or_default(const WalkGrid& grid, float x, float y) {
    if (auto h = grid_ground_height_at(grid, x, y)) return *h;
    if (grid.indoor)
        if (auto floor = terrain::grid_nearest_floor(*grid.indoor, x, y)) return floor->height;
    return grid.default_height;
}

std::optional<float> grid_lowest_ground_in_disc(const WalkGrid& grid, float x, float y, float radius) {
    const double limit = std::min<double>(radius, ground_reach(grid, x, y));
    const int64_t k = terrain::saturating_i32(limit);
    std::optional<float> lowest;
    for (int64_t i = -k; i <= k; ++i) {
        for (int64_t j = -k; j <= k; ++j) {
            if (!(std::hypot(static_cast<float>(i), static_cast<float>(j)) <= radius)) continue;
            const float px = x + static_cast<float>(i), py = y + static_cast<float>(j);
            std::optional<float> h;
            if (grid.indoor) {
                h = terrain::height_field_at(*grid.indoor, px, py);
            } else if (auto t = grid_terrain_height_at(grid, px, py)) {
                h = raised_over(grid, px, py, *t);
            }
            if (h && (!lowest || *h < *lowest)) lowest = h;
        }
    }
    return lowest;
}

std::optional<GroundPoint> grid_find_ground_point(const WalkGrid& grid, const PlayArea& area, Point2 centre,
                                                  float max_radius, float margin) {
    if (!(max_radius >= 1)) return std::nullopt;
    const double limit = std::min<double>(max_radius, ground_reach(grid, centre[0], centre[1]));
    for (uint32_t ring = 1; ring <= limit; ++ring) {
        const auto rho = static_cast<float>(ring);
        const auto n = static_cast<uint32_t>(std::ceil(2 * std::numbers::pi_v<float> * rho));
        for (uint32_t i = 0; i < n; ++i) {
            const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(n);
            const float px = centre[0] + rho * std::cos(a), py = centre[1] + rho * std::sin(a);
            if (play_area_point_outside(area, px, py)) continue;
            auto h = grid_ground_height_at(grid, px, py);
            if (!h) continue;
            if (!grid_ground_height_at(grid, px + margin, py) || !grid_ground_height_at(grid, px - margin, py) ||
                !grid_ground_height_at(grid, px, py + margin) || !grid_ground_height_at(grid, px, py - margin))
                continue;
            return GroundPoint{px, py, *h};
        }
    }
    return std::nullopt;
}

}  // namespace tessmar::rogue::nav

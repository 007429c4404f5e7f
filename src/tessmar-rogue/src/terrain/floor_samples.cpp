#include "tessmar/rogue/terrain/floor_samples.hpp"

#include <algorithm>
#include <cmath>

#include "terrain/triangle.hpp"

namespace tessmar::rogue::terrain {
namespace {

constexpr float kEdgeTolerance = 0.0001f;
constexpr float kFloorReach = 1.6f;

// The cells whose centres lie in [lo, hi] along one axis: [first, end), empty when none.
struct CellRange {
    uint64_t first = 0, end = 0;
};
CellRange centre_range(float lo, float hi, float origin, uint64_t side) {
    const double first = std::ceil((static_cast<double>(lo) - origin) * 2 - 0.5);
    const double last = std::floor((static_cast<double>(hi) - origin) * 2 - 0.5);
    if (std::isnan(first) || std::isnan(last) || last < 0) return {};
    CellRange r;
    r.first = first <= 0 ? 0 : static_cast<uint64_t>(std::min(first, static_cast<double>(side)));
    r.end = static_cast<uint64_t>(std::min(last + 1, static_cast<double>(side)));
    return r;
}

}  // namespace

void rasterize_walk_triangle(std::vector<FloorSample>& samples, const HalfCellGrid& grid, Vec3 a, Vec3 b, Vec3 c,
                             float limit) {
    const Vec3 n = triangle_normal(a, b, c);
    const float len = vec_length(n);
    if (len < 1e-6f || std::fabs(n[2]) / len < 0.7f) return;
    if (std::fmin(a[2], std::fmin(b[2], c[2])) > limit) return;
    const auto cols = centre_range(std::fmin(a[0], std::fmin(b[0], c[0])), std::fmax(a[0], std::fmax(b[0], c[0])),
                                   grid.origin_x, grid.side);
    const auto rows = centre_range(std::fmin(a[1], std::fmin(b[1], c[1])), std::fmax(a[1], std::fmax(b[1], c[1])),
                                   grid.origin_y, grid.side);
    const float ux = b[0] - a[0], uy = b[1] - a[1], vx = c[0] - a[0], vy = c[1] - a[1];
    for (uint64_t i = rows.first; i < rows.end; ++i) {
        const float py = grid.origin_y + (static_cast<float>(i) + 0.5f) * 0.5f;
        for (uint64_t j = cols.first; j < cols.end; ++j) {
            const float px = grid.origin_x + (static_cast<float>(j) + 0.5f) * 0.5f;
            const float dx = px - a[0], dy = py - a[1];
            const float wb = (dx * vy - dy * vx) / n[2];
            const float wc = (ux * dy - uy * dx) / n[2];
            if (!(wb >= -kEdgeTolerance && wc >= -kEdgeTolerance && wb + wc <= 1 + kEdgeTolerance)) continue;
            const float h = a[2] + wb * (b[2] - a[2]) + wc * (c[2] - a[2]);
            if (h <= limit) samples.push_back({static_cast<uint32_t>(i * grid.side + j), h});
        }
    }
}

std::optional<float> floor_sample_nearest(std::span<const FloorSample> samples, float reference) {
    std::optional<float> best;
    float best_gap = 0;
    for (const auto& s : samples) {
        const float gap = std::fabs(s.height - reference);
        if (!(gap <= kFloorReach)) continue;
        if (!best || gap < best_gap) best = s.height, best_gap = gap;
    }
    return best;
}

}  // namespace tessmar::rogue::terrain

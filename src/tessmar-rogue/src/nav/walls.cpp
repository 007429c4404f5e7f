#include "nav/walls.hpp"

#include <algorithm>
#include <cmath>

#include "terrain/float_cells.hpp"
#include "terrain/triangle.hpp"

namespace tessmar::rogue::nav {

using terrain::Vec3;

namespace {

constexpr float kSampleSpacing = 0.4f;
constexpr uint32_t kMaxSteps = 400;
constexpr float kWallBottom = 0.35f;
constexpr float kWallTop = 2.4f;

}  // namespace

void rasterise_wall(WalkCells& cells, std::span<const float> heights, Vec3 a, Vec3 b, Vec3 c) {
    const auto side = static_cast<float>(cells.side);
    if (std::max({a[0], b[0], c[0]}) < cells.origin_x || std::max({a[1], b[1], c[1]}) < cells.origin_y ||
        std::min({a[0], b[0], c[0]}) > cells.origin_x + side || std::min({a[1], b[1], c[1]}) > cells.origin_y + side)
        return;
    const Vec3 n = terrain::triangle_normal(a, b, c);
    const float len = terrain::vec_length(n);
    if (len < 1e-6f || std::fabs(n[2]) / len > 0.7f) return;
    const float longest = std::max({terrain::vec_length(terrain::vec_sub(b, a)),
                                    terrain::vec_length(terrain::vec_sub(c, b)),
                                    terrain::vec_length(terrain::vec_sub(a, c))});
    const uint32_t m = std::clamp(terrain::saturating_u32(std::ceil(longest / kSampleSpacing)), 1u, kMaxSteps);
    const Vec3 u = terrain::vec_sub(b, a), v = terrain::vec_sub(c, a);
    const auto mf = static_cast<float>(m);
    for (uint32_t i = 0; i <= m; ++i) {
        for (uint32_t j = 0; j <= m - i; ++j) {
            const float s = static_cast<float>(i) / mf, t = static_cast<float>(j) / mf;
            const float px = a[0] + s * u[0] + t * v[0];
            const float py = a[1] + s * u[1] + t * v[1];
            const float pz = a[2] + s * u[2] + t * v[2];
            auto cell = walk_cell_index(cells, px, py);
            if (!cell || *cell >= heights.size()) continue;
            const float g = heights[*cell];
            if (!std::isnan(g) && g + kWallBottom < pz && pz < g + kWallTop) cells.cells[*cell] = 1;
        }
    }
}

bool grid_prune_unreachable(WalkCells& cells, std::span<const size_t> seeds) {
    const size_t side = cells.side;
    std::vector<uint8_t> reached(cells.cells.size(), 0);
    std::vector<size_t> stack;
    for (size_t s : seeds) {
        if (s < cells.cells.size() && cells.cells[s] == 0 && !reached[s]) {
            reached[s] = 1;
            stack.push_back(s);
        }
    }
    while (!stack.empty()) {
        const size_t cell = stack.back();
        stack.pop_back();
        const size_t c = cell % side, r = cell / side;
        auto visit = [&](size_t next) {
            if (cells.cells[next] == 0 && !reached[next]) {
                reached[next] = 1;
                stack.push_back(next);
            }
        };
        if (c > 0) visit(cell - 1);
        if (c + 1 < side) visit(cell + 1);
        if (r > 0) visit(cell - side);
        if (r + 1 < side) visit(cell + side);
    }
    bool any = false;
    for (size_t i = 0; i < cells.cells.size(); ++i) {
        if (!reached[i]) cells.cells[i] = 1;
        any = any || reached[i];
    }
    return any;
}

}  // namespace tessmar::rogue::nav

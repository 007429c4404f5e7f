#include "tessmar/rogue/nav/walk_cells.hpp"

#include <algorithm>
#include <cmath>

#include "terrain/float_cells.hpp"

namespace tessmar::rogue::nav {
namespace {

bool blocked_at(const WalkCells& cells, size_t index) { return cells.cells[index] != 0; }

bool column_row_inside(const WalkCells& cells, int64_t c, int64_t r) {
    return c >= 0 && r >= 0 && c < cells.side && r < cells.side;
}

// The step parameters t in [0, 1] at which the segment can lie inside the grid's square (one
// cell of margin); an empty range when it never does.
std::pair<double, double> inside_span(const WalkCells& cells, Point2 a, Point2 b) {
    double lo = 0, hi = 1;
    const double origin[2] = {cells.origin_x, cells.origin_y};
    for (int axis = 0; axis < 2; ++axis) {
        const double min = origin[axis] - 1, max = origin[axis] + cells.side + 1;
        const double p = a[axis], d = static_cast<double>(b[axis]) - a[axis];
        if (d == 0) {
            if (p < min || p > max) return {1, 0};
            continue;
        }
        double t0 = (min - p) / d, t1 = (max - p) / d;
        if (t0 > t1) std::swap(t0, t1);
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
    }
    return {lo, hi};
}

}  // namespace

std::optional<size_t> walk_cell_index(const WalkCells& cells, float x, float y) {
    const float dx = x - cells.origin_x, dy = y - cells.origin_y;
    const auto side = static_cast<float>(cells.side);
    if (!(dx >= 0 && dy >= 0 && dx < side && dy < side)) return std::nullopt;
    const auto c = static_cast<size_t>(dx), r = static_cast<size_t>(dy);
    if (c >= cells.side || r >= cells.side) return std::nullopt;
    return r * cells.side + c;
}

Point2 walk_cell_centre(const WalkCells& cells, size_t index) {
    return {cells.origin_x + static_cast<float>(index % cells.side) + 0.5f,
            cells.origin_y + static_cast<float>(index / cells.side) + 0.5f};
}

bool grid_cell_blocked(const WalkCells& cells, float x, float y) {
    auto cell = walk_cell_index(cells, x, y);
    return cell && blocked_at(cells, *cell);
}

bool grid_block_enclosed(const WalkCells& cells, float x, float y) {
    for (float dy : {-1.0f, 0.0f, 1.0f}) {
        for (float dx : {-1.0f, 0.0f, 1.0f}) {
            auto cell = walk_cell_index(cells, x + dx, y + dy);
            if (!cell || !blocked_at(cells, *cell)) return false;
        }
    }
    return true;
}

std::optional<Point2> grid_nearest_open_point(const WalkCells& cells, float x, float y, float radius) {
    const int64_t k = terrain::saturating_i32(std::ceil(static_cast<double>(radius)));
    // Only offsets that can land inside the grid are visited, whatever the radius: a range of
    // at most the side plus a margin, empty when the grid or the point is not finite.
    auto offsets = [&](float p, float origin) -> std::pair<int64_t, int64_t> {
        const double lo = std::floor(static_cast<double>(origin) - p) - 1;
        const double hi = std::ceil(static_cast<double>(origin) + cells.side - p) + 1;
        if (!std::isfinite(lo) || !std::isfinite(hi) || hi < -k || lo > k) return {1, 0};
        return {static_cast<int64_t>(std::max<double>(-k, lo)), static_cast<int64_t>(std::min<double>(k, hi))};
    };
    const auto [dc_lo, dc_hi] = offsets(x, cells.origin_x);
    const auto [dr_lo, dr_hi] = offsets(y, cells.origin_y);
    const float limit = radius * radius;
    std::optional<Point2> best;
    float best_d = 0;
    for (int64_t dr = dr_lo; dr <= dr_hi; ++dr) {
        for (int64_t dc = dc_lo; dc <= dc_hi; ++dc) {
            auto cell = walk_cell_index(cells, x + static_cast<float>(dc), y + static_cast<float>(dr));
            if (!cell) continue;
            const Point2 p = walk_cell_centre(cells, *cell);
            const float d = (p[0] - x) * (p[0] - x) + (p[1] - y) * (p[1] - y);
            if (!(d <= limit) || (best && !(d < best_d))) continue;
            const int64_t c = static_cast<int64_t>(*cell % cells.side), r = static_cast<int64_t>(*cell / cells.side);
            bool open = true;
            for (int64_t br = r - 1; br <= r + 1 && open; ++br)
                for (int64_t bc = c - 1; bc <= c + 1 && open; ++bc)
                    open = column_row_inside(cells, bc, br) && !blocked_at(cells, static_cast<size_t>(br * cells.side + bc));
            if (open) best = p, best_d = d;
        }
    }
    return best;
}

float grid_walk_fraction(const WalkCells& cells, Point2 from, Point2 to) {
    const float dx = to[0] - from[0], dy = to[1] - from[1];
    const double d = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
    if (!std::isfinite(d) || !std::isfinite(from[0]) || !std::isfinite(from[1])) return 0.0f;
    if (d < 0.001) return 1.0f;
    const double steps = std::ceil(d / 0.3);
    bool stuck = grid_cell_blocked(cells, from[0], from[1]);
    // Samples outside the grid are open; only those that can fall inside are tested.
    const auto [t_lo, t_hi] = inside_span(cells, from, to);
    if (t_lo > t_hi) return 1.0f;
    const double k_first = std::max(1.0, std::floor(t_lo * steps));
    const double k_last = std::min(steps, std::ceil(t_hi * steps));
    if (k_last < k_first) return 1.0f;
    if (k_first > 1) stuck = false;
    // At most (side + 2) × √2 / 0.3 samples fall in the span; the cap only matters where float
    // steps no longer tell samples apart.
    const double most = (static_cast<double>(cells.side) + 2) * 5 + 2;
    const auto count = static_cast<uint64_t>(std::min(k_last - k_first, most));
    for (uint64_t i = 0; i <= count; ++i) {
        const double k = k_first + static_cast<double>(i);
        const auto t = static_cast<float>(k / steps);
        const bool blocked = grid_cell_blocked(cells, from[0] + t * dx, from[1] + t * dy);
        if (blocked && !stuck) return static_cast<float>((k - 1) / steps);
        stuck = stuck && blocked;
    }
    return 1.0f;
}

}  // namespace tessmar::rogue::nav

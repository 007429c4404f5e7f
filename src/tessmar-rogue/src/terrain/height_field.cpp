#include "tessmar/rogue/terrain/height_field.hpp"

#include <algorithm>
#include <deque>
#include <limits>

#include "terrain/float_cells.hpp"

namespace tessmar::rogue::terrain {
namespace {

constexpr int32_t kNearestRings = 20;
constexpr int32_t kLowestReach = 2;
constexpr int32_t kStartWindow = 16;

// The half-cell column and row of a point, as saturated 32-bit integers.
std::pair<int64_t, int64_t> point_cell(const HeightField& f, float x, float y, bool truncate) {
    double cx = (static_cast<double>(x) - f.origin_x) * 2, cy = (static_cast<double>(y) - f.origin_y) * 2;
    if (!truncate) cx = std::floor(cx), cy = std::floor(cy);
    return {saturating_i32(cx), saturating_i32(cy)};
}

bool inside(int64_t side, int64_t c, int64_t r) { return c >= 0 && r >= 0 && c < side && r < side; }

}  // namespace

std::optional<size_t> height_field_cell(const HeightField& field, float x, float y) {
    const float dx = (x - field.origin_x) * 2, dy = (y - field.origin_y) * 2;
    if (!(dx >= 0 && dy >= 0 && dx < static_cast<float>(field.side) && dy < static_cast<float>(field.side)))
        return std::nullopt;
    const auto c = static_cast<size_t>(dx), r = static_cast<size_t>(dy);
    if (c >= field.side || r >= field.side) return std::nullopt;
    return r * field.side + c;
}

std::optional<float> height_field_at(const HeightField& field, float x, float y) {
    auto cell = height_field_cell(field, x, y);
    if (!cell || *cell >= field.heights.size() || std::isnan(field.heights[*cell])) return std::nullopt;
    return field.heights[*cell];
}

std::optional<FloorPoint> grid_nearest_floor(const HeightField& field, float x, float y) {
    const int64_t side = field.side;
    const auto [c0, r0] = point_cell(field, x, y, false);
    for (int64_t k = 0; k <= kNearestRings; ++k) {
        std::optional<size_t> best;
        int64_t best_d = 0;
        for (int64_t dr = -k; dr <= k; ++dr) {
            for (int64_t dc = -k; dc <= k; ++dc) {
                if (std::max(std::abs(dc), std::abs(dr)) != k) continue;
                const int64_t c = c0 + dc, r = r0 + dr;
                if (!inside(side, c, r)) continue;
                const auto cell = static_cast<size_t>(r * side + c);
                if (std::isnan(field.heights[cell])) continue;
                const int64_t d = dc * dc + dr * dr;
                if (!best || d < best_d) best = cell, best_d = d;
            }
        }
        if (best) {
            const size_t c = *best % field.side, r = *best / field.side;
            return FloorPoint{(static_cast<float>(c) + 0.5f) * 0.5f + field.origin_x,
                              (static_cast<float>(r) + 0.5f) * 0.5f + field.origin_y, field.heights[*best]};
        }
    }
    return std::nullopt;
}

std::optional<float> grid_lowest_floor_near(const HeightField& field, float x, float y) {
    const int64_t side = field.side;
    const auto [c, r] = point_cell(field, x, y, false);
    std::optional<float> lowest;
    for (int64_t row = std::max<int64_t>(r - kLowestReach, 0); row <= std::min(r + kLowestReach, side - 1); ++row) {
        for (int64_t col = std::max<int64_t>(c - kLowestReach, 0); col <= std::min(c + kLowestReach, side - 1); ++col) {
            const float h = field.heights[static_cast<size_t>(row * side + col)];
            if (!std::isnan(h) && (!lowest || h < *lowest)) lowest = h;
        }
    }
    return lowest;
}

HeightField height_field_flood(std::vector<FloorSample> samples, const HalfCellGrid& grid, float start_x,
                               float start_y, float start_height) {
    HeightField field;
    field.side = static_cast<uint32_t>(grid.side);
    field.origin_x = grid.origin_x;
    field.origin_y = grid.origin_y;
    const size_t cells = static_cast<size_t>(grid.side) * grid.side;
    field.heights.assign(cells, std::numeric_limits<float>::quiet_NaN());

    std::stable_sort(samples.begin(), samples.end(), [](const FloorSample& a, const FloorSample& b) {
        if (a.cell != b.cell) return a.cell < b.cell;
        return std::strong_order(a.height, b.height) < 0;
    });
    std::erase_if(samples, [&](const FloorSample& s) { return s.cell >= cells; });
    std::vector<size_t> offsets(cells + 1, 0);
    for (const auto& s : samples) offsets[s.cell + 1] += 1;
    for (size_t i = 0; i < cells; ++i) offsets[i + 1] += offsets[i];
    auto of_cell = [&](size_t cell) {
        return std::span<const FloorSample>(samples).subspan(offsets[cell], offsets[cell + 1] - offsets[cell]);
    };

    const int64_t side = field.side;
    const auto [c0, r0] = point_cell(field, start_x, start_y, true);
    std::optional<size_t> start;
    float start_floor = 0;
    int64_t best_d = 0;
    for (int64_t dr = -kStartWindow; dr <= kStartWindow; ++dr) {
        for (int64_t dc = -kStartWindow; dc <= kStartWindow; ++dc) {
            const int64_t c = c0 + dc, r = r0 + dr;
            if (!inside(side, c, r)) continue;
            const int64_t d = dr * dr + dc * dc;
            if (start && d >= best_d) continue;
            const auto cell = static_cast<size_t>(r * side + c);
            if (auto h = floor_sample_nearest(of_cell(cell), start_height)) start = cell, start_floor = *h, best_d = d;
        }
    }
    if (!start) return field;

    field.heights[*start] = start_floor;
    std::deque<size_t> queue{*start};
    constexpr int64_t kSteps[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    while (!queue.empty()) {
        const size_t cell = queue.front();
        queue.pop_front();
        const int64_t c = static_cast<int64_t>(cell % field.side), r = static_cast<int64_t>(cell / field.side);
        for (const auto& step : kSteps) {
            const int64_t nc = c + step[0], nr = r + step[1];
            if (!inside(side, nc, nr)) continue;
            const auto next = static_cast<size_t>(nr * side + nc);
            if (!std::isnan(field.heights[next])) continue;
            if (auto h = floor_sample_nearest(of_cell(next), field.heights[cell])) {
                field.heights[next] = *h;
                queue.push_back(next);
            }
        }
    }
    return field;
}

}  // namespace tessmar::rogue::terrain

#include "tessmar/rogue/nav/paths.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tessmar::rogue::nav {
namespace {

// (column step, row step), the orthogonal ones first.
constexpr int32_t kNeighbours[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kWaypointSteps = 40;

bool inside(uint32_t side, int64_t c, int64_t r) { return c >= 0 && r >= 0 && c < side && r < side; }

}  // namespace

bool path_distance_field_into(DistanceField& field, const WalkCells& cells, Point2 target) {
    auto start = walk_cell_index(cells, target[0], target[1]);
    if (!start) return false;
    // The search runs on the cells framed by one blocked cell on every side, so no neighbour
    // needs a bounds test. State bit 0: blocked; bit 1: reached.
    constexpr uint8_t kBlocked = 1, kReached = 2;
    const size_t side = cells.side, framed = side + 2;
    auto& [states, distances, queue, level_ends] = field.scratch;
    states.assign(framed * framed, kBlocked);
    distances.assign(framed * framed, UNREACHED);
    for (size_t r = 0; r < side; ++r) {
        const uint8_t* row = cells.cells.data() + r * side;
        uint8_t* out = states.data() + (r + 1) * framed + 1;
        for (size_t c = 0; c < side; ++c) out[c] = row[c] != 0 ? kBlocked : 0;
    }
    const auto p = static_cast<ptrdiff_t>(framed);
    ptrdiff_t step[8], across[8], along[8];
    for (size_t k = 0; k < 8; ++k) {
        const auto [sc, sr] = kNeighbours[k];
        step[k] = sc + sr * p;
        across[k] = sc;
        along[k] = sr * p;
    }
    const size_t first = (*start / side + 1) * framed + *start % side + 1;
    states[first] |= kReached;
    // Branch-free visits: every neighbour is written to the queue's next slot, which counts
    // only when the neighbour is taken (walls at random spots defeat branch prediction). The
    // queue holds the cells level by level; the distances are written from it at the end.
    queue.resize(side * side + 8);
    queue[0] = static_cast<uint32_t>(first);
    size_t tail = 1;
    uint8_t* st = states.data();
    uint32_t* q = queue.data();
    level_ends.clear();
    size_t level_end = 1;
    for (size_t head = 0; head < tail; ++head) {
        if (head == level_end) {
            level_ends.push_back(level_end);
            level_end = tail;
        }
        const size_t cell = q[head];
        for (size_t k = 0; k < 4; ++k) {
            const size_t n = cell + step[k];
            const bool take = st[n] == 0;
            st[n] |= take ? kReached : 0;
            q[tail] = static_cast<uint32_t>(n);
            tail += take;
        }
        for (size_t k = 4; k < 8; ++k) {
            const size_t n = cell + step[k];
            const bool take = st[n] == 0 && !((st[cell + across[k]] | st[cell + along[k]]) & kBlocked);
            st[n] |= take ? kReached : 0;
            q[tail] = static_cast<uint32_t>(n);
            tail += take;
        }
    }
    level_ends.push_back(tail);
    queue.resize(tail);
    size_t from = 0;
    for (size_t level = 0; level < level_ends.size(); ++level) {
        const auto d = static_cast<uint16_t>(std::min<size_t>(level, UNREACHED - 1));
        for (size_t i = from; i < level_ends[level]; ++i) distances[q[i]] = d;
        from = level_ends[level];
    }
    field.target = static_cast<uint32_t>(*start);
    field.reached = static_cast<uint32_t>(queue.size());
    field.distances.resize(side * side);
    for (size_t r = 0; r < side; ++r)
        std::copy_n(distances.data() + (r + 1) * framed + 1, side, field.distances.data() + r * side);
    return true;
}

std::optional<DistanceField> path_distance_field(const WalkCells& cells, Point2 target) {
    DistanceField field;
    if (!path_distance_field_into(field, cells, target)) return std::nullopt;
    return field;
}

std::optional<uint16_t> path_distance_at(const DistanceField& field, const WalkCells& cells, float x, float y) {
    auto cell = walk_cell_index(cells, x, y);
    if (!cell || *cell >= field.distances.size() || field.distances[*cell] == UNREACHED) return std::nullopt;
    return field.distances[*cell];
}

std::optional<size_t> path_downhill_step(std::span<const uint16_t> distances, uint32_t side, size_t cell) {
    if (cell >= distances.size()) return std::nullopt;
    const int64_t c = static_cast<int64_t>(cell % side), r = static_cast<int64_t>(cell / side);
    std::optional<size_t> best;
    for (const auto& [sc, sr] : kNeighbours) {
        const int64_t nc = c + sc, nr = r + sr;
        if (!inside(side, nc, nr)) continue;
        const auto n = static_cast<size_t>(nr * side + nc);
        if (n >= distances.size() || distances[n] == UNREACHED) continue;
        if (!best || distances[n] < distances[*best]) best = n;
    }
    if (!best) return std::nullopt;
    if (distances[cell] == UNREACHED || distances[cell] > distances[*best]) return best;
    return std::nullopt;
}

std::optional<Point2> path_next_waypoint(const DistanceField& field, const WalkCells& cells, Point2 from,
                                         Point2 target, float reach) {
    if (grid_walk_fraction(cells, from, target) >= 1.0f) return std::nullopt;
    auto start = walk_cell_index(cells, from[0], from[1]);
    if (!start || *start >= field.distances.size()) return std::nullopt;
    size_t c = *start;
    if (field.distances[c] == UNREACHED) {
        auto down = path_downhill_step(field.distances, cells.side, c);
        if (!down) return std::nullopt;
        c = *down;
    }
    Point2 waypoint = walk_cell_centre(cells, c);
    if (c == field.target) return waypoint;
    for (int i = 0; i < kWaypointSteps; ++i) {
        auto s = path_downhill_step(field.distances, cells.side, c);
        if (!s) break;
        const Point2 p = walk_cell_centre(cells, *s);
        if (std::hypot(p[0] - from[0], p[1] - from[1]) > reach || grid_walk_fraction(cells, from, p) < 1.0f) break;
        waypoint = p;
        c = *s;
        if (c == field.target) break;
    }
    return waypoint;
}

}  // namespace tessmar::rogue::nav

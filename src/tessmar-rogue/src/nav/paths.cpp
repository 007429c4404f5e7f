#include "tessmar/rogue/nav/paths.hpp"

#include <cmath>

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
    const uint32_t side = cells.side;
    field.distances.assign(static_cast<size_t>(side) * side, UNREACHED);
    field.target = static_cast<uint32_t>(*start);
    field.distances[*start] = 0;
    field.reached = 1;
    // Each cell enters the queue once: the queue is the list of reached cells in order.
    std::vector<uint32_t> queue;
    queue.reserve(field.distances.size());
    queue.push_back(field.target);
    auto walkable = [&](int64_t c, int64_t r) { return cells.cells[static_cast<size_t>(r * side + c)] == 0; };
    for (size_t head = 0; head < queue.size(); ++head) {
        const uint32_t cell = queue[head];
        const int64_t c = cell % side, r = cell / side;
        const uint16_t next = field.distances[cell] >= UNREACHED - 1 ? UNREACHED - 1 : field.distances[cell] + 1;
        for (const auto& [sc, sr] : kNeighbours) {
            const int64_t nc = c + sc, nr = r + sr;
            if (!inside(side, nc, nr) || !walkable(nc, nr)) continue;
            const auto n = static_cast<uint32_t>(nr * side + nc);
            if (field.distances[n] != UNREACHED) continue;
            if (sc != 0 && sr != 0 && !(walkable(c + sc, r) && walkable(c, r + sr))) continue;
            field.distances[n] = next;
            queue.push_back(n);
            field.reached += 1;
        }
    }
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

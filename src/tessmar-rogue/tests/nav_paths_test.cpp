#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tessmar/rogue/nav/paths.hpp"
#include "tessmar/rogue/nav/play_area.hpp"
#include "tessmar/rogue/nav/walk_cells.hpp"

namespace tessmar::rogue::nav {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Cells from rows of text, the first row at the origin: '#' blocked, anything else walkable.
WalkCells cells_from(std::initializer_list<std::string> rows, float ox = 0, float oy = 0) {
    WalkCells w;
    w.side = static_cast<uint32_t>(rows.size());
    w.origin_x = ox;
    w.origin_y = oy;
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), w.side);
        for (char c : row) w.cells.push_back(c == '#' ? 1 : 0);
    }
    return w;
}

WalkCells open_cells(uint32_t side) {
    WalkCells w;
    w.side = side;
    w.cells.assign(size_t{side} * side, 0);
    return w;
}

TEST(NavWalkCells, CellOfAPointChecksTheRangeFirst) {
    auto w = open_cells(10);
    w.origin_x = -5;
    w.origin_y = 100;
    struct Case {
        float x, y;
        std::optional<size_t> cell;
    };
    const Case cases[] = {
        {-5, 100, 0},         {4.99f, 109.99f, 99}, {-5.01f, 100, std::nullopt}, {5, 100, std::nullopt},
        {0, 110, std::nullopt}, {1e30f, 100, std::nullopt}, {-1e30f, 100, std::nullopt},
        {kNaN, 100, std::nullopt}, {0, std::numeric_limits<float>::infinity(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(walk_cell_index(w, c.x, c.y), c.cell) << c.x << "," << c.y;
    EXPECT_FALSE(grid_cell_blocked(w, 1e30f, 1e30f));
}

TEST(NavWalkCells, WalkFraction) {
    auto w = open_cells(20);
    for (uint32_t r = 0; r < 20; ++r) w.cells[r * 20 + 12] = 1;  // a wall at x in [12, 13)
    // From 0 to 20 along a row, the wall at 60 %: S = 67 steps; the first blocked sample is k = 41.
    EXPECT_FLOAT_EQ(grid_walk_fraction(w, {0.0f, 5.5f}, {20.0f, 5.5f}), 40.0f / 67.0f);
    EXPECT_LT(grid_walk_fraction(w, {0.0f, 5.5f}, {20.0f, 5.5f}), 0.6f);
    EXPECT_EQ(grid_walk_fraction(w, {3, 3}, {3.0005f, 3}), 1.0f);
    EXPECT_EQ(grid_walk_fraction(w, {3, 3}, {10, 10}), 1.0f);
    // Starting inside the wall: leaving it is free, the next wall after open ground stops.
    auto two = w;
    for (uint32_t r = 0; r < 20; ++r) two.cells[r * 20 + 16] = 1;
    const float from_wall = grid_walk_fraction(two, {12.5f, 2.5f}, {19.5f, 2.5f});
    EXPECT_GT(from_wall, 0.0f);
    EXPECT_LT(from_wall, 1.0f);
    EXPECT_EQ(grid_walk_fraction(w, {12.5f, 2.5f}, {0.5f, 2.5f}), 1.0f);
    // Leaving the grid is not a wall; a wall hit after outside ground counts from there.
    EXPECT_EQ(grid_walk_fraction(w, {5.5f, 5.5f}, {5.5f, 500.0f}), 1.0f);
    EXPECT_LT(grid_walk_fraction(w, {-30.0f, 5.5f}, {30.0f, 5.5f}), 1.0f);
    // Far and broken targets: bounded work, no cell index from an unchecked cast.
    EXPECT_LT(grid_walk_fraction(w, {0.5f, 5.5f}, {1e30f, 5.5f}), 1.0f);
    EXPECT_LT(grid_walk_fraction(w, {0.5f, 5.5f}, {1e30f, 1e30f}), 1.0f);
    EXPECT_EQ(grid_walk_fraction(w, {0.5f, 5.5f}, {-1e30f, 5.5f}), 1.0f);
    EXPECT_EQ(grid_walk_fraction(w, {0.5f, 5.5f}, {kNaN, 5.5f}), 0.0f);
    EXPECT_EQ(grid_walk_fraction(w, {0.5f, 5.5f}, {std::numeric_limits<float>::infinity(), 5.5f}), 0.0f);
    // Both ends far away on either side: float steps no longer tell samples apart; it ends.
    const float across = grid_walk_fraction(w, {-1e30f, 5.5f}, {1e30f, 5.5f});
    EXPECT_GE(across, 0.0f);
    EXPECT_LE(across, 1.0f);
}

TEST(NavWalkCells, EnclosedAndNearestOpen) {
    auto w = cells_from({
        "#####.",
        "#####.",
        "###...",
        "......",
        "......",
        "......",
    });
    EXPECT_TRUE(grid_block_enclosed(w, 1.5f, 1.5f));
    EXPECT_FALSE(grid_block_enclosed(w, 0.5f, 1.5f));  // part of the block is outside
    EXPECT_FALSE(grid_block_enclosed(w, 3.5f, 1.5f));
    // Open cells whose whole 3 × 3 block is open and inside: (1..4, 4) and (4, 3).
    EXPECT_EQ(grid_nearest_open_point(w, 1.5f, 1.5f, 10), (Point2{1.5f, 4.5f}));
    EXPECT_EQ(grid_nearest_open_point(w, 5.9f, 5.9f, 10), (Point2{4.5f, 4.5f}));  // never an edge cell
    EXPECT_EQ(grid_nearest_open_point(w, 1.5f, 1.5f, 2.5f), std::nullopt);
    EXPECT_EQ(grid_nearest_open_point(w, 1.5f, 1.5f, 1e30f), (Point2{1.5f, 4.5f}));
    EXPECT_EQ(grid_nearest_open_point(w, 5.5f, 2.5f, 10), (Point2{4.5f, 3.5f}));
    EXPECT_EQ(grid_nearest_open_point(w, 1e30f, 1.5f, 1e30f), std::nullopt);
    EXPECT_EQ(grid_nearest_open_point(w, kNaN, 1.5f, 10), std::nullopt);
    // A grid whose corner is not finite or far out answers none, at once, for any radius.
    auto far = w;
    far.origin_x = kNaN;
    EXPECT_EQ(grid_nearest_open_point(far, 1.5f, 1.5f, 1e9f), std::nullopt);
    far.origin_x = 4e37f;
    EXPECT_EQ(grid_nearest_open_point(far, 1.5f, 1.5f, 1e9f), std::nullopt);
}

TEST(NavPaths, DistanceFieldDoesNotCutCorners) {
    // Two blocked cells touch at a corner: the diagonal between them is closed.
    auto w = cells_from({
        "...",
        ".#.",
        "#..",
    });
    w.cells[1 * 3 + 1] = 1;
    auto f = path_distance_field(w, {0.5f, 1.5f});  // cell (0, 1)
    ASSERT_TRUE(f);
    EXPECT_EQ(f->target, 3u);
    EXPECT_EQ(f->reached, 7u);
    // (1, 2) is reached round the top and the right, not diagonally past the two blocks.
    const std::vector<uint16_t> want{1, 2, 3, 0, UNREACHED, 4, UNREACHED, 6, 5};
    EXPECT_EQ(f->distances, want);
    EXPECT_EQ(path_distance_at(*f, w, 1.5f, 2.5f), 6u);
    EXPECT_EQ(path_distance_at(*f, w, 0.5f, 2.5f), std::nullopt);
    EXPECT_EQ(path_distance_at(*f, w, 9.5f, 2.5f), std::nullopt);
    EXPECT_EQ(path_distance_field(w, {-0.5f, 0.5f}), std::nullopt);
    EXPECT_EQ(path_distance_field(w, {1e30f, 0.5f}), std::nullopt);

    // A field rebuilt in place, over another grid first, ends as a fresh one.
    DistanceField reused;
    ASSERT_TRUE(path_distance_field_into(reused, open_cells(5), {4.5f, 4.5f}));
    EXPECT_EQ(reused.reached, 25u);
    ASSERT_TRUE(path_distance_field_into(reused, w, {0.5f, 1.5f}));
    EXPECT_EQ(reused.distances, want);
    EXPECT_EQ(reused.reached, 7u);
    EXPECT_EQ(reused.target, 3u);

    // Downhill looks at distances only: from (1, 2) the diagonal (0, 1) at 0 wins over (2, 1) at 4.
    EXPECT_EQ(path_downhill_step(f->distances, 3, 7), 3u);
    EXPECT_EQ(path_downhill_step(f->distances, 3, 8), 5u);
    EXPECT_EQ(path_downhill_step(f->distances, 3, 3), std::nullopt);  // the target itself
    EXPECT_EQ(path_downhill_step(f->distances, 3, 6), 3u);             // unreached: any neighbour
    EXPECT_EQ(path_downhill_step(f->distances, 3, 99), std::nullopt);
}

TEST(NavPaths, NextWaypointAlongTheGradient) {
    auto w = cells_from({
        "..........",
        "..........",
        "..........",
        "..........",
        "#########.",
        "..........",
        "..........",
        "..........",
        "..........",
        "..........",
    });
    const Point2 target{1.5f, 8.5f};
    auto f = path_distance_field(w, target);
    ASSERT_TRUE(f);
    // The straight line is clear: walk straight.
    EXPECT_EQ(path_next_waypoint(*f, w, {8.5f, 6.5f}, target, 50), std::nullopt);
    // Behind the wall: the last cell in sight on the way to the gap, just above it.
    auto step = path_next_waypoint(*f, w, {1.5f, 1.5f}, target, 50);
    ASSERT_TRUE(step);
    EXPECT_EQ(*step, (Point2{9.5f, 3.5f}));
    EXPECT_EQ(grid_walk_fraction(w, {1.5f, 1.5f}, *step), 1.0f);
    // Within a short reach only the first cells down the gradient.
    auto near = path_next_waypoint(*f, w, {1.5f, 1.5f}, target, 1.5f);
    ASSERT_TRUE(near);
    EXPECT_LE(std::hypot((*near)[0] - 1.5f, (*near)[1] - 1.5f), 1.5f);
    EXPECT_EQ(path_next_waypoint(*f, w, {-4.0f, 1.5f}, target, 50), std::nullopt);
}

TEST(NavPlayArea, CircleAndPolygon) {
    PlayArea circle{{0, 0}, 100, std::nullopt};
    EXPECT_FALSE(play_area_point_outside(circle, 109.9f, 0));
    EXPECT_TRUE(play_area_point_outside(circle, 110.1f, 0));
    // A U shape: the notch between its arms is outside although inside the bounding box.
    PlayArea u{{0, 0}, 1000, std::vector<Point2>{{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10},
                                                   {10, 30}, {0, 30}}};
    EXPECT_FALSE(play_area_point_outside(u, 5, 20));
    EXPECT_TRUE(play_area_point_outside(u, 15, 20));
    EXPECT_FALSE(play_area_point_outside(u, 15, 5));
    EXPECT_TRUE(play_area_point_outside(u, 1e30f, 5));
    EXPECT_FALSE(polygon_contains({}, 0, 0));
}

}  // namespace
}  // namespace tessmar::rogue::nav

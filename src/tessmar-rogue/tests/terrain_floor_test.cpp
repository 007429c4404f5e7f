#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tessmar/rogue/terrain/floor_samples.hpp"
#include "tessmar/rogue/terrain/height_field.hpp"
#include "tessmar/rogue/terrain/placement.hpp"

namespace tessmar::rogue::terrain {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

void expect_near(Vec3 got, Vec3 want) {
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}

TEST(TerrainPlacement, AnglesTurnTheModelAsTheTileStoresThem) {
    struct Case {
        Vec3 angles, vertex, want;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 2, 3}, {-1, -2, 3}},
        {{0, 90, 0}, {1, 0, 0}, {0, -1, 0}},
        {{90, 0, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angles[0] << "," << c.angles[1] << "," << c.angles[2]);
        expect_near(place_model_vertices(std::vector{c.vertex}, {0, 0, 0}, c.angles, 1.0f)[0], c.want);
    }
    // Scale first, then the position.
    auto placed = place_model_vertices(std::vector<Vec3>{{1, 2, 3}, {0, 0, 0}}, {100, 200, 5}, {0, 0, 0}, 2.0f);
    ASSERT_EQ(placed.size(), 2u);
    expect_near(placed[0], {98, 196, 11});
    expect_near(placed[1], {100, 200, 5});
}

std::vector<FloorSample> sample(Vec3 a, Vec3 b, Vec3 c, float limit, HalfCellGrid grid = {0, 0, 8}) {
    std::vector<FloorSample> out;
    rasterize_walk_triangle(out, grid, a, b, c, limit);
    return out;
}

TEST(TerrainFloorSamples, FlatTriangleAtItsHeight) {
    // The right triangle over [0, 2] × [0, 2]: centres with column + row ≤ 3 lie inside.
    EXPECT_TRUE(sample({0, 0, 5}, {2, 0, 5}, {0, 2, 5}, 4).empty());
    auto all = sample({0, 0, 5}, {2, 0, 5}, {0, 2, 5}, 5);
    ASSERT_EQ(all.size(), 10u);
    for (const auto& s : all) {
        EXPECT_EQ(s.height, 5);
        EXPECT_LE(s.cell % 8 + s.cell / 8, 3u);
    }
    EXPECT_EQ(all.front(), (FloorSample{0, 5}));
    // The centres (0.25, 1.75) and (1.75, 0.25) lie exactly on the long edge and count.
    EXPECT_NE(std::find(all.begin(), all.end(), FloorSample{3 * 8 + 0, 5}), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), FloorSample{0 * 8 + 3, 5}), all.end());
}

TEST(TerrainFloorSamples, SteepDegenerateAndOutsideTrianglesAddNothing) {
    EXPECT_TRUE(sample({0, 0, 0}, {2, 0, 0}, {0, 0, 3}, 10).empty());             // vertical wall
    EXPECT_TRUE(sample({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 10).empty());             // degenerate
    EXPECT_TRUE(sample({-5, 0, 0}, {-3, 0, 0}, {-5, 2, 0}, 10).empty());          // left of the grid
    EXPECT_TRUE(sample({0, 0, kNaN}, {2, 0, 0}, {0, 2, 0}, 10).empty());          // NaN normal
    // Slopes |n.z| / |n| of 0.71 are kept, 0.69 dropped: n = (0, -k, 1) for a rise k over y.
    auto rise = [](float ratio) { return std::sqrt(1 / (ratio * ratio) - 1); };
    EXPECT_FALSE(sample({0, 0, 0}, {2, 0, 0}, {0, 2, 2 * rise(0.71f)}, 100).empty());
    EXPECT_TRUE(sample({0, 0, 0}, {2, 0, 0}, {0, 2, 2 * rise(0.69f)}, 100).empty());
    // Overlapping the grid's corner: only the cells inside.
    auto edge = sample({-1, -1, 1}, {2, -1, 1}, {-1, 2, 1}, 10);
    ASSERT_EQ(edge.size(), 3u);
    EXPECT_EQ(edge[0].cell, 0u);
    EXPECT_EQ(edge[1].cell, 1u);
    EXPECT_EQ(edge[2].cell, 8u);
}

TEST(TerrainFloorSamples, NearestSampleWithinReach) {
    const std::vector<FloorSample> stack{{0, 1.0f}, {0, 3.0f}, {0, 5.0f}};
    EXPECT_EQ(floor_sample_nearest(stack, 2.0f), 1.0f);  // equal distance: the lower one
    EXPECT_EQ(floor_sample_nearest(stack, 4.9f), 5.0f);
    EXPECT_EQ(floor_sample_nearest(stack, 6.6f), 5.0f);
    EXPECT_EQ(floor_sample_nearest(stack, 6.7f), std::nullopt);
    EXPECT_EQ(floor_sample_nearest({}, 0.0f), std::nullopt);
}

TEST(TerrainHeightField, FloodFollowsStepsOfUpTo16) {
    // A row of four cells rising by 1.5 then 1.7: the flood stops before the 1.7 step. A second
    // floor 10 higher in every cell never joins.
    const HalfCellGrid grid{0, 0, 4};
    std::vector<FloorSample> samples;
    const float floors[4] = {0.0f, 1.5f, 3.0f, 4.7f};
    for (uint32_t c = 0; c < 4; ++c) {
        samples.push_back({c, floors[c] + 10});
        samples.push_back({c, floors[c]});
    }
    auto field = height_field_flood(samples, grid, 0.1f, 0.1f, 0.5f);
    EXPECT_EQ(field.side, 4u);
    EXPECT_EQ(field.heights[0], 0.0f);
    EXPECT_EQ(field.heights[1], 1.5f);
    EXPECT_EQ(field.heights[2], 3.0f);
    EXPECT_TRUE(std::isnan(field.heights[3]));
    EXPECT_TRUE(std::isnan(field.heights[4]));  // row 1 holds no samples

    // No sample within 1.6 of the start height near the start: all NaN.
    auto none = height_field_flood(samples, grid, 0.1f, 0.1f, 7.0f);
    EXPECT_TRUE(std::all_of(none.heights.begin(), none.heights.end(), [](float h) { return std::isnan(h); }));
}

TEST(TerrainHeightField, NearestAndLowestFloor) {
    HeightField f;
    f.side = 8;
    f.origin_x = 10;
    f.origin_y = 20;
    f.heights.assign(64, kNaN);
    f.heights[2 * 8 + 2] = 4.0f;  // centre (11.25, 21.25)
    f.heights[2 * 8 + 5] = 3.0f;  // centre (12.75, 21.25)
    f.heights[7 * 8 + 7] = 1.0f;

    EXPECT_EQ(grid_nearest_floor(f, 11.3f, 21.4f), (FloorPoint{11.25f, 21.25f, 4.0f}));
    EXPECT_EQ(grid_nearest_floor(f, 12.6f, 21.0f), (FloorPoint{12.75f, 21.25f, 3.0f}));
    EXPECT_EQ(grid_nearest_floor(f, 0.0f, 0.0f), std::nullopt);  // more than 20 cells away
    EXPECT_EQ(grid_nearest_floor(f, 1e30f, kNaN), std::nullopt);

    EXPECT_EQ(grid_lowest_floor_near(f, 11.9f, 21.25f), 3.0f);   // cell 3: both within 2 cells
    EXPECT_EQ(grid_lowest_floor_near(f, 10.1f, 21.25f), 4.0f);   // cell 0: only the first
    EXPECT_EQ(grid_lowest_floor_near(f, 13.9f, 23.9f), 1.0f);    // cut at the far edge
    EXPECT_EQ(grid_lowest_floor_near(f, -1e30f, 21.0f), std::nullopt);
    EXPECT_EQ(height_field_at(f, 11.3f, 21.4f), 4.0f);
    EXPECT_EQ(height_field_at(f, 14.0f, 21.4f), std::nullopt);   // column 8 is outside
}

}  // namespace
}  // namespace tessmar::rogue::terrain

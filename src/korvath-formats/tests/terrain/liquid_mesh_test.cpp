#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "korvath/formats/terrain/liquid_mesh.hpp"
#include "korvath/formats/terrain/ocean_depth.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats {
namespace {

adt::AdtLiquidLayer layer(uint8_t type, float height = 5, uint8_t depth = 21) {
    adt::AdtLiquidLayer l;
    l.height_min = -3;
    for (size_t k = 0; k < 81; ++k) {
        l.vertices[8 * k] = depth;
        std::memcpy(l.vertices.data() + 8 * k + 4, &height, 4);
    }
    l.tile_flags.fill(type);
    return l;
}

void set_height(adt::AdtLiquidLayer& l, size_t k, float h) { std::memcpy(l.vertices.data() + 8 * k + 4, &h, 4); }

TEST(LiquidMesh, FullWaterLayer) {
    auto m = adt_liquid_mesh(layer(0), {100, 200, 0});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->indices.size(), 384u);
    EXPECT_EQ(m->kind, 0);
    EXPECT_EQ(m->tile_type, 0);
    EXPECT_EQ(m->positions.size(), 81u);
    EXPECT_FLOAT_EQ(m->depths[0], 0.5f);  // 21 / 42
    EXPECT_FLOAT_EQ(m->positions[0][2], 5);
    EXPECT_EQ(m->uvs[10], (std::array<float, 2>{0.25f, 0.25f}));
    EXPECT_EQ(m->grid_width, 9u);
    EXPECT_EQ((std::vector<uint32_t>(m->indices.begin(), m->indices.begin() + 6)),
              (std::vector<uint32_t>{0, 9, 10, 0, 10, 1}));
    // Positions lie on the map-wide quad grid.
    const double cells = (17066.666666666668 - m->positions[9][0]) / 4.166666666666667;
    EXPECT_NEAR(cells, std::round(cells), 1e-3);
    EXPECT_FLOAT_EQ(adt_liquid_mesh(layer(0, 5, 200), {0, 0, 0})->depths[3], 1.0f);
}

TEST(LiquidMesh, UnusableHeightsAndEmptyTiles) {
    EXPECT_FALSE(adt_liquid_mesh(layer(15), {0, 0, 0}));
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2e9f}) {
        auto l = layer(0);
        set_height(l, 0, bad);
        auto m = adt_liquid_mesh(l, {0, 0, 0});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->tile_mask[0], 0);
        EXPECT_EQ(m->tile_mask[1], 1);
        EXPECT_EQ(m->indices.size(), 378u);
        EXPECT_FLOAT_EQ(m->positions[0][2], -3);  // the layer's minimum
    }
}

TEST(LiquidMesh, DominantTileTypeDecidesTheKind) {
    auto mixed = [](uint8_t a, int count_a, uint8_t b) {
        auto l = layer(b);
        for (int i = 0; i < count_a; ++i) l.tile_flags[i] = a;
        return l;
    };
    auto ocean = adt_liquid_mesh(mixed(1, 40, 4), {0, 0, 0});
    ASSERT_TRUE(ocean);
    EXPECT_EQ(ocean->tile_type, 1);
    EXPECT_EQ(ocean->kind, 2);
    EXPECT_FLOAT_EQ(ocean->depths[0], 21.0f / 255.0f);
    auto tie = adt_liquid_mesh(mixed(1, 32, 4), {0, 0, 0});
    EXPECT_EQ(tie->tile_type, 4);
    EXPECT_EQ(tie->kind, 0);
    EXPECT_FALSE(adt_liquid_mesh(layer(3), {0, 0, 0}));
    EXPECT_FALSE(adt_liquid_mesh(mixed(0, 20, 7), {0, 0, 0}));

    auto magma = layer(2);
    magma.vertices[8 * 5] = 0;
    magma.vertices[8 * 5 + 1] = 1;  // s = 256
    magma.vertices[8 * 5 + 2] = 2;  // t = 2
    auto m = adt_liquid_mesh(magma, {0, 0, 0});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kind, 3);
    EXPECT_FLOAT_EQ(m->uvs[5][0], 3.0f);
    EXPECT_FLOAT_EQ(m->uvs[5][1], 0.0234375f);
    EXPECT_FLOAT_EQ(m->depths[5], 0);
}

TEST(OceanDepthDivisor, TheCallersDivisorScalesOceanDepths) {
    // Whatever the environment holds, the library uses the divisor it is passed.
    testing::ScopedEnv env("ZAT_OCEAN_DEPTH_DIV", "7");
    EXPECT_FLOAT_EQ(adt_liquid_mesh(layer(1), {0, 0, 0})->depths[0], 21.0f / 255.0f);
    EXPECT_FLOAT_EQ(adt_liquid_mesh(layer(1), {0, 0, 0}, 100)->depths[0], 21.0f / 100.0f);
    EXPECT_FLOAT_EQ(adt_liquid_mesh(layer(1), {0, 0, 0}, 10)->depths[0], 1.0f);
}
TEST(OceanDepthDivisor, ParsedFromTheVariablesText) {
    EXPECT_FLOAT_EQ(ocean_depth_divisor_parse("100"), 100);
    for (const char* v : {"0", "-4", "deep", "", "3x"}) EXPECT_FLOAT_EQ(ocean_depth_divisor_parse(v), 255) << v;
    EXPECT_FLOAT_EQ(ocean_depth_divisor_parse(nullptr), 255);
    EXPECT_FLOAT_EQ(ocean_depth_divisor_parse("0.5"), 0.5f);
}

}  // namespace
}  // namespace korvath::formats

#include <limits>

#include <gtest/gtest.h>

#include "korvath/formats/terrain/wdl.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/wdl/wdl_writer.hpp"

namespace korvath::formats {
namespace {

using testing::ByteWriter;
using testing::chunk;
using testing::wdl_file;
using testing::WdlTileSpec;

WdlTileSpec tile_with_cell0(int16_t tl, int16_t tr, int16_t bl, int16_t br, int16_t m) {
    WdlTileSpec t;
    t.outer[0] = tl;
    t.outer[1] = tr;
    t.outer[17] = bl;
    t.outer[18] = br;
    t.inner[0] = m;
    return t;
}

TEST(WdlParse, ErrorsAndTolerance) {
    auto empty = wdl_parse(wdl_file({}));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(wdl_height_at(*empty, 17000, 17000));

    WdlTileSpec small;
    small.mare_size = 1089;
    auto no_mver = chunk("MWMO", std::vector<uint8_t>(4, 0));
    auto wrong_target = wdl_file({{5, {}}});
    wrong_target[wrong_target.size() - 1098 + 3] = 'X';  // MARE -> XARE (stored reversed: E R A M)
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    auto cut = [](std::vector<uint8_t> v, size_t n) {
        v.resize(n);
        return v;
    };
    const auto good = wdl_file({{1, {}}});
    const Case cases[] = {
        {"7 bytes", cut(good, 7), "failed to fill whole buffer"},
        {"not MVER", no_mver, "expected MVER first, got MWMO"},
        {"no version", cut(good, 10), "failed to fill whole buffer"},
        {"version 17", wdl_file({}, 17), "unexpected WDL version 17 (expected 18)"},
        {"no MAOF", cut(good, 20), "failed to fill whole buffer"},
        {"MAOF size", [] {
             auto v = chunk("MVER", ByteWriter().u32(18).data());
             auto m = chunk("MAOF", std::vector<uint8_t>(8, 0));
             v.insert(v.end(), m.begin(), m.end());
             return v;
         }(),
         "MAOF is 8 B, expected 16384 (4096 u32)"},
        {"short MAOF", cut(good, 12 + 17 + 8 + 100), "failed to fill whole buffer"},
        {"MARE 1089", wdl_file({{3, small}}), "MARE[3] is 1089 B, expected \u2265 1090"},
        {"not MARE", wrong_target, "MAOF[5] offset 16413 points at XARE, expected MARE"},
        {"short MARE", cut(good, good.size() - 1), "failed to fill whole buffer"},
    };
    for (const auto& c : cases) {
        auto r = wdl_parse(c.bytes);
        ASSERT_FALSE(r) << c.what;
        EXPECT_EQ(fmt::format("{}", r.error()), c.message) << c.what;
    }
    EXPECT_TRUE(wdl_parse(wdl_file({{3, WdlTileSpec{}}})));  // exactly 1090 bytes
}

TEST(WdlHeight, TrianglesOfACell) {
    auto map = wdl_parse(wdl_file({{0, tile_with_cell0(10, 20, 30, 40, 100)}}));
    ASSERT_TRUE(map);
    const float corner = 17066.666f, cell = 33.333332f;
    EXPECT_FLOAT_EQ(*wdl_height_at(*map, corner, corner), 10);                          // on TL
    EXPECT_NEAR(*wdl_height_at(*map, corner - cell / 2, corner - cell / 2), 100, 0.01);  // the centre
    EXPECT_NEAR(*wdl_height_at(*map, corner, corner - cell / 2), 15, 1e-3);             // TL-TR halfway
    EXPECT_NEAR(*wdl_height_at(*map, corner - cell / 4, corner - cell / 2), 57.5f, 0.05);  // halfway to M
    EXPECT_FALSE(wdl_height_at(*map, -17066.666f, corner));
    EXPECT_FALSE(wdl_height_at(*map, corner + 1, corner));
    EXPECT_FALSE(wdl_height_at(*map, corner - 600, corner));  // tile (1, 0) absent
}

TEST(WdlTiles, AroundAndMesh) {
    auto map = wdl_parse(wdl_file({{0, {}}, {1, {}}, {65, {}}, {64 * 63 + 63, {}}}));
    ASSERT_TRUE(map);
    auto around = wdl_tiles_around(*map, 1, 17066.666f - 10, 17066.666f - 10);
    EXPECT_EQ(around, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_TRUE(wdl_tiles_around(*map, -1, 0, 0).empty());
    EXPECT_EQ(wdl_tiles_around(*map, std::numeric_limits<int32_t>::max(), 0, 0).size(), 4u);
    EXPECT_EQ(wdl_tiles_around(*map, 0, -20000, -20000), (std::vector<std::pair<uint32_t, uint32_t>>{{63, 63}}));

    auto mesh = wdl_tile_mesh(*map, 0, 0);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->indices.size(), 3072u);
    EXPECT_EQ(mesh->positions.size(), 545u);
    EXPECT_EQ(mesh->positions[0], (std::array<float, 3>{17066.666f, 17066.666f, 0}));
    EXPECT_NEAR(mesh->positions.back()[0], 17066.666f - 516.6667f, 1e-2);
    EXPECT_EQ((std::vector<uint32_t>(mesh->indices.begin(), mesh->indices.begin() + 3)),
              (std::vector<uint32_t>{289, 0, 17}));
    EXPECT_FALSE(wdl_tile_mesh(*map, 2, 0));
    EXPECT_FALSE(wdl_tile_mesh(*map, 64, 0));
}

}  // namespace
}  // namespace korvath::formats

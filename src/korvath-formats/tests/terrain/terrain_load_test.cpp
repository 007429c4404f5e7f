#include <limits>

#include <gtest/gtest.h>

#include "korvath/formats/terrain/terrain_load.hpp"
#include "korvath/formats/terrain/wdl.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "korvath/testing/wdl/wdl_writer.hpp"
#include "korvath/testing/wdt/wdt_writer.hpp"

namespace korvath::formats {
namespace {

using testing::MpqBuilder;
using testing::MpqStorage;

std::vector<uint8_t> tile_bytes(uint32_t column, uint32_t row) {
    testing::McnkSpec s;
    s.position = {17066.666f - 533.3333f * static_cast<float>(row), 17066.666f - 533.3333f * static_cast<float>(column), 0};
    s.heights = std::vector<float>(145, static_cast<float>(row * 100 + column));
    return testing::mcnk(s);
}

// One archive holding map "Azeroth": WDT tiles (row, column) (31, 31), (31, 32), (32, 31) and
// (32, 32); ADT names give the column first. The ADT of row 32, column 31 is missing, that of
// (32, 32) is broken.
GameData open_install(const testing::TempDir& dir) {
    MpqBuilder b;
    b.add("World\\Maps\\Azeroth\\Azeroth.wdt", testing::wdt_file({{31, 31}, {31, 32}, {32, 31}, {32, 32}}));
    b.add("World\\Maps\\Azeroth\\Azeroth_31_31.adt", tile_bytes(31, 31));
    b.add("World\\Maps\\Azeroth\\Azeroth_32_31.adt", tile_bytes(32, 31));
    b.add("World\\Maps\\Azeroth\\Azeroth_32_32.adt", std::vector<uint8_t>{1, 2, 3}, MpqStorage::Whole);
    b.add("World\\Maps\\Azeroth\\Azeroth.wdl", testing::wdl_file({{31 * 64 + 31, {}}}));
    b.add("World\\Maps\\Broken\\Broken.wdt", std::vector<uint8_t>{1, 2, 3}, MpqStorage::Whole);
    b.add("World\\Maps\\Broken\\Broken.wdl", std::vector<uint8_t>{1, 2, 3}, MpqStorage::Whole);
    auto data = game_data_open(b.write(dir, "terrain.MPQ"));
    EXPECT_TRUE(data) << fmt::format("{:#}", data.error());
    return *data;
}

TEST(TerrainLoad, TilesAroundAPosition) {
    ScopedOverrideTable overrides;
    testing::TempDir dir;
    const GameData data = open_install(dir);
    // Tile (row 31, column 31) lies around the map centre.
    const float x = 17066.666f - 533.3333f * 31.5f, y = 17066.666f - 533.3333f * 31.5f;
    auto one = terrain_tiles_around(data, "Azeroth", 0, x, y);
    ASSERT_TRUE(one) << fmt::format("{:#}", one.error());
    ASSERT_EQ(one->size(), 1u);
    EXPECT_EQ((*one)[0].tile_x, 31);
    EXPECT_EQ((*one)[0].tile_y, 31);

    auto around = terrain_tiles_around(data, "Azeroth", 1, x, y);
    ASSERT_TRUE(around);
    ASSERT_EQ(around->size(), 2u);  // the missing and the broken tile are dropped
    EXPECT_EQ((*around)[1].tile_x, 32);
    EXPECT_EQ((*around)[1].tile_y, 31);
    EXPECT_FLOAT_EQ((*around)[1].terrain.chunks[0].positions[0][2], 3132);

    EXPECT_EQ(terrain_tiles_around(data, "Azeroth", std::numeric_limits<int32_t>::max(), x, y)->size(), 2u);
    auto none = terrain_tiles_around(data, "Azeroth", -1, x, y);
    ASSERT_FALSE(none);
    EXPECT_EQ(fmt::format("{}", none.error()), "no loadable tiles within -1 of world (266.66602, 266.66602) on Azeroth");

    auto missing = adt_terrain_load(data, "Azeroth", 5, 5);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading World\\Maps\\Azeroth\\Azeroth_5_5.adt");
    auto wdt_missing = terrain_tiles_around(data, "Kalimdor", 0, x, y);
    ASSERT_FALSE(wdt_missing);
    EXPECT_EQ(fmt::format("{}", wdt_missing.error()), "reading World\\Maps\\Kalimdor\\Kalimdor.wdt");
    auto broken = wdt_read(data, "Broken");
    ASSERT_FALSE(broken);
    EXPECT_EQ(fmt::format("{:#}", broken.error()), "parsing WDT World\\Maps\\Broken\\Broken.wdt: truncated WDT chunk header");
}

TEST(TerrainLoad, WdlThroughTheGameData) {
    ScopedOverrideTable overrides;
    testing::TempDir dir;
    const GameData data = open_install(dir);
    auto wdl = wdl_read(data, "Azeroth");
    ASSERT_TRUE(wdl);
    EXPECT_TRUE(wdl->tiles[31 * 64 + 31].present);
    auto broken = wdl_read(data, "Broken");
    ASSERT_FALSE(broken);
    EXPECT_EQ(fmt::format("{:#}", broken.error()), "parsing World\\Maps\\Broken\\Broken.wdl: failed to fill whole buffer");
    EXPECT_EQ(fmt::format("{}", wdl_read(data, "None").error()), "reading World\\Maps\\None\\None.wdl");
}

}  // namespace
}  // namespace korvath::formats

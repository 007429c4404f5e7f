// The walk grid built from game data: a map's WDT and one ADT tile with a doodad and a world
// model placed on it, read through the game data layer's override table.

#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/adt/adt_writer.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/m2/m2_writer.hpp"
#include "korvath/testing/wdt/wdt_writer.hpp"
#include "tessmar/rogue/nav/walk_grid_build.hpp"

namespace tessmar::rogue::nav {
namespace {

namespace kf = korvath::formats;
using korvath::testing::ByteWriter;
using korvath::testing::chunk;

constexpr float kMapCorner = 17066.666f;

// Placements store (y, z, x) measured from the map's corner; this is the inverse.
ByteWriter& placement_position(ByteWriter& w, float x, float y, float z) {
    return w.f32(kMapCorner - y).f32(z).f32(kMapCorner - x);
}

// A model-space triangle list for a placement at `at` without rotation ((x, y, z) becomes
// (−x, −y, z) + at), from world points.
ByteWriter model_points(const std::array<float, 3>& at, std::initializer_list<std::array<float, 3>> world) {
    ByteWriter w;
    for (const auto& p : world) w.f32(at[0] - p[0]).f32(at[1] - p[1]).f32(p[2] - at[2]);
    return w;
}

// Tile (row 32, column 32) covers x and y in [-533.3, 0]; its first 4 × 4 chunks at height 50.
std::vector<uint8_t> tile_bytes() {
    const std::array<float, 3> wall_at{-49.5f, -60, 50}, hall_at{-70, -70, 50};
    auto m2_names = korvath::testing::name_block({"World\\Test\\Wall.m2"});
    auto wmo_names = korvath::testing::name_block({"World\\Test\\Hall.wmo"});
    ByteWriter ids, mddf, modf;
    ids.u32(0);
    placement_position(mddf.u32(0).u32(7), wall_at[0], wall_at[1], wall_at[2]).f32(0).f32(0).f32(0).u16(1024).u16(0);
    placement_position(modf.u32(0).u32(8), hall_at[0], hall_at[1], hall_at[2]).zeros(36).u16(0).u16(0).u16(0).u16(0);
    std::vector<uint8_t> out;
    for (auto part : {chunk("MMDX", m2_names.block), chunk("MMID", ids.data()), chunk("MDDF", mddf.data()),
                      chunk("MWMO", wmo_names.block), chunk("MWID", ids.data()), chunk("MODF", modf.data())})
        out.insert(out.end(), part.begin(), part.end());
    const auto ground = korvath::testing::flat_chunks(0, 0, 4, 50.0f);
    out.insert(out.end(), ground.begin(), ground.end());
    return out;
}

// A wall 10 long at x = -49.5, from 50 to 53 high.
std::vector<uint8_t> wall_m2() {
    const std::array<float, 3> at{-49.5f, -60, 50};
    ByteWriter v = model_points(at, {{-49.5f, -65, 50}, {-49.5f, -55, 50}, {-49.5f, -55, 53}, {-49.5f, -65, 53}});
    ByteWriter t;
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) t.u16(i);
    korvath::testing::M2Writer w;
    w.array(0xF4, 4, v.data());
    w.array(0xEC, 6, t.data());
    return w.bytes();
}

// A floor over x, y in [-75, -70] at 52, two above the terrain.
std::pair<std::vector<uint8_t>, std::vector<uint8_t>> hall_wmo() {
    ByteWriter mohd;
    mohd.u32(0).u32(1).zeros(56);
    const std::array<float, 3> at{-70, -70, 50};
    ByteWriter movt = model_points(at, {{-75, -75, 52}, {-70, -75, 52}, {-70, -70, 52}, {-75, -70, 52}});
    ByteWriter head, movi, mopy;
    for (uint16_t i : {0, 1, 2, 0, 2, 3}) movi.u16(i);
    mopy.u8(0).u8(0).u8(0).u8(0);
    head.zeros(8).u32(0).zeros(56);
    head.bytes(chunk("MOVT", movt.data())).bytes(chunk("MOVI", movi.data())).bytes(chunk("MOPY", mopy.data()));
    return {chunk("MOHD", mohd.data()), chunk("MOGP", head.data())};
}

TEST(NavWalkGridData, BuildsFromTheMapsTilesAndModels) {
    kf::ScopedOverrideTable overrides;
    kf::game_data_override_put("World\\Maps\\Test\\Test.wdt", korvath::testing::wdt_file({{32, 32}}));
    kf::game_data_override_put("World\\Maps\\Test\\Test_32_32.adt", tile_bytes());
    kf::game_data_override_put("World\\Test\\Wall.m2", wall_m2());
    auto [root, group] = hall_wmo();
    kf::game_data_override_put("World\\Test\\Hall.wmo", root);
    kf::game_data_override_put("World\\Test\\Hall_000.wmo", group);

    const kf::GameData no_archives;
    auto grid = walk_grid_build_from(no_archives, {"Test", {-60, -60, 50}, std::nullopt, 20});
    ASSERT_EQ(grid.tiles.size(), 1u);
    ASSERT_EQ(grid.tiles[0].terrain.doodads.size(), 1u);
    ASSERT_TRUE(grid.walk_cells);
    EXPECT_EQ(grid.walk_cells->side, 40u);
    EXPECT_EQ(grid_ground_height_at(grid, -60, -60), 50.0f);
    EXPECT_EQ(grid_ground_height_at(grid, -72.5f, -72.5f), 52.0f);  // the hall's floor
    EXPECT_TRUE(grid_cell_blocked(*grid.walk_cells, -49.5f, -60.5f));  // the wall
    EXPECT_FALSE(grid_cell_blocked(*grid.walk_cells, -51.5f, -60.5f));

    // Another map name: no tiles, the centre's height everywhere.
    auto missing = walk_grid_build_from(no_archives, {"Elsewhere", {-60, -60, 50}, std::nullopt, 20});
    EXPECT_TRUE(missing.tiles.empty());
    EXPECT_EQ(grid_ground_height_or_default(missing, -72.5f, -72.5f), 50.0f);
}

}  // namespace
}  // namespace tessmar::rogue::nav

#include "korvath/formats/world/map/world_map_areas.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;

TEST(WorldMapAreas, AreasContinentsAndZoneGrids) {
    ScopedOverrideTable overrides;
    WdbcBuilder areas(8), continents(13);
    areas.row({1u, 0u, 12u, "Elwynn", 1.0f, 2.0f, 3.0f, 4.0f}).row({2u, 0u, 13u, "", 1.0f, 2.0f, 3.0f, 4.0f})
        .row({1u, 0u, 14u, "Elwynn2", 1.0f, 2.0f, 3.0f, 4.0f});
    continents.row({1u, 0u, 1u, 2u, 3u, 4u, 0.5f, 0.5f, 2.0f, 1.0f, 1.0f, 9.0f, 9.0f})
        .row({2u, 0u, 5u, 2u, 3u, 4u, 0.5f, 0.5f, 2.0f, 1.0f, 1.0f, 9.0f, 9.0f});
    std::vector<uint8_t> grid(65536, 0);
    grid[4] = 7;
    test::GameDataFixture fx({{"DBFilesClient\\WorldMapArea.dbc", areas.build()},
                              {"DBFilesClient\\WorldMapContinent.dbc", continents.build()},
                              {"Interface\\WorldMap\\Elwynn.zmp", grid},
                              {"Interface\\WorldMap\\Short.zmp", std::vector<uint8_t>(65535, 0)}});
    auto a = world_map_area_catalog_load(fx.data);
    ASSERT_TRUE(a) << fmt::format("{:#}", a.error());
    EXPECT_EQ(a->order, (std::vector<uint32_t>{1, 1}));
    EXPECT_EQ(a->by_id.at(1).area_id, 14u);
    auto c = world_map_continent_catalog_load(fx.data);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->at(0).left_boundary, 5u);  // the later row of map 0
    std::vector<DbcField> twelve(12, DbcField{DbcFieldKind::U32, 0});
    EXPECT_TRUE(world_map_continent_catalog_from_table(dbc::DbcTable::from_rows({}, {twelve}, {0})).empty());

    auto cells = world_map_zone_grid_read(fx.data, "Elwynn");
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->size(), 16384u);
    EXPECT_EQ((*cells)[1], 7u);
    EXPECT_EQ(fmt::format("{}", world_map_zone_grid_read(fx.data, "Short").error()),
              "Interface\\WorldMap\\Short.zmp: expected 65536 bytes (128×128 u32), got 65535");
    EXPECT_EQ(fmt::format("{}", world_map_zone_grid_read(fx.data, "None").error()),
              "reading Interface\\WorldMap\\None.zmp");
}

}  // namespace
}  // namespace korvath::formats

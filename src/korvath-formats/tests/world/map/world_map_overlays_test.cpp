#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/world/map/world_map_overlays.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

TEST(WorldMapOverlays, RowsGroupByAreaInFileOrder) {
    ScopedOverrideTable overrides;
    testing::WdbcBuilder b(17);
    b.row({1u, 12u, 1u, 2u, 3u, 4u, 10u, 20u, "Goldshire", 256u, 128u, 5u, 6u, 7u, 8u, 9u, 10u});
    b.row({2u, 12u, 0u, 0u, 0u, 0u, 0u, 0u, 0u});
    auto bytes = b.build();
    // Second row: a texture offset past the string block.
    const size_t second_texture = 20 + 17 * 4 + 8 * 4;
    for (int i = 0; i < 4; ++i) bytes[second_texture + i] = 0xFF;
    game_data_override_put("DBFilesClient\\WorldMapOverlay.dbc", bytes);
    auto catalog = world_map_overlays_load(GameData{});
    ASSERT_TRUE(catalog) << fmt::format("{:#}", catalog.error());
    ASSERT_EQ(catalog->size(), 1u);
    const auto& list = catalog->at(12);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].texture_name, "Goldshire");
    EXPECT_EQ(list[0].area_ids, (std::array<uint32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(list[0].map_point_y, 20u);
    EXPECT_EQ(list[0].texture_width, 256u);
    EXPECT_EQ(list[0].hit_rect_right, 10u);
    EXPECT_EQ(list[1].texture_name, "");

    auto missing = world_map_overlays_load(GameData{});
    game_data_override_put("DBFilesClient\\WorldMapOverlay.dbc", testing::WdbcBuilder(16).build());
    EXPECT_EQ(fmt::format("{:#}", world_map_overlays_load(GameData{}).error()),
              "applying WorldMapOverlay schema (field-count mismatch?): schema has 17 fields but file has 16");
}

TEST(WorldMapOverlays, ByArea) {
    WorldMapOverlayCatalog overlays;
    overlays[12].push_back({});
    EXPECT_EQ(world_map_overlays(overlays, 12).size(), 1u);
    EXPECT_TRUE(world_map_overlays(overlays, 13).empty());
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/formats/characters/char_geoset_tables.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

void put_tables(bool helmet) {
    WdbcBuilder hair(6), facial(9);
    hair.row({1u, 1u, 0u, 2u, 5u, 0u}).row({2u, 1u, 0u, 2u, 6u, 0u}).row({3u, 2u, 1u, 256u, 9u, 1u});
    facial.row({1u, 0u, 3u, 0u, 0u, 0u, 101u, 301u, 201u});
    game_data_override_put("DBFilesClient\\CharHairGeosets.dbc", hair.build());
    game_data_override_put("DBFilesClient\\CharacterFacialHairStyles.dbc", facial.build());
    if (helmet) {
        WdbcBuilder vis(6);
        vis.row({7u, 1u, 2u, 3u, 4u, 5u}).row({7u, 6u, 7u, 8u, 9u, 10u});
        game_data_override_put("DBFilesClient\\HelmetGeosetVisData.dbc", vis.build());
    }
}

TEST(CharGeosets, FirstHairRowWinsLastHelmetRowWins) {
    ScopedOverrideTable overrides;
    put_tables(true);
    auto c = char_geoset_catalog_load(GameData{});
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(char_hair_geoset(*c, {1, 0, 2}), 5u);
    EXPECT_EQ(char_hair_geoset(*c, {2, 1, 0}), 9u);  // variation 256 keeps its low byte
    EXPECT_EQ(char_facial_hair_geosets(*c, {1, 0, 3}), (std::array<uint32_t, 3>{101, 301, 201}));
    EXPECT_EQ(helmet_geoset_vis(*c, 7), (std::array<uint32_t, 5>{6, 7, 8, 9, 10}));
    EXPECT_EQ(helmet_geoset_vis(*c, 8), std::nullopt);
}

TEST(CharGeosets, MissingHelmetTableIsFineATruncatedOneIsNot) {
    ScopedOverrideTable overrides;
    put_tables(false);
    auto c = char_geoset_catalog_load(GameData{});
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->helmet_visibility.empty());
    auto cut = WdbcBuilder(6).row({1u}).build();
    cut.pop_back();
    game_data_override_put("DBFilesClient\\HelmetGeosetVisData.dbc", cut);
    EXPECT_EQ(char_geoset_catalog_load(GameData{}).error().message(),
              "parsing HelmetGeosetVisData header: truncated DBC: records + string block");
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/world/terrain_types.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(TerrainTypes, ChainFromGroundEffectToFootsteps) {
    ScopedOverrideTable overrides;
    WdbcBuilder effects(7), types(6), steps(5), prints(2);
    effects.row({5u, 0u, 0u, 0u, 0u, 0u, 3u});
    types.row({3u, "Grass", 0u, 0u, 40u, 1u}).row({4u, "Stone", 0u, 0u, 0u, 0u});
    steps.row({1u, 2u, 40u, 700u, 701u});
    prints.row({1u, "Footprint.blp"}).row({2u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\GroundEffectTexture.dbc", effects.build()},
                              {"DBFilesClient\\TerrainType.dbc", types.build()},
                              {"DBFilesClient\\FootstepTerrainLookup.dbc", steps.build()},
                              {"DBFilesClient\\FootprintTextures.dbc", prints.build()}});
    auto c = terrain_sound_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(ground_effect_terrain_type(*c, 5), 3u);
    EXPECT_TRUE(terrain_type_leaves_footprints(*c, 3));
    EXPECT_FALSE(terrain_type_leaves_footprints(*c, 4));
    EXPECT_EQ(footstep_terrain_sounds(*c, 2, 3), (std::pair<uint32_t, uint32_t>{700, 701}));
    EXPECT_FALSE(footstep_terrain_sounds(*c, 2, 9));
    auto p = footprint_texture_catalog_load(fx.data);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->size(), 1u);

    test::GameDataFixture partial({{"DBFilesClient\\GroundEffectTexture.dbc", effects.build()},
                                   {"DBFilesClient\\TerrainType.dbc", types.build()}});
    EXPECT_EQ(fmt::format("{}", terrain_sound_catalog_load(partial.data).error()),
              "reading FootstepTerrainLookup.dbc");
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/world/ground_effects.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(GroundEffects, GeneratorSequence) {
    ScopedOverrideTable overrides;
    auto rng = GroundEffectRng::seeded(0);
    EXPECT_EQ(ground_effect_rng_next(rng), 381586089u);
    EXPECT_EQ(ground_effect_rng_next(rng), 3124349024u);
}

TEST(GroundEffects, CatalogModelPaths) {
    ScopedOverrideTable overrides;
    WdbcBuilder doodads(3), textures(7);
    doodads.row({1u, 10u, "Tufts\\GrassTuft01.mdx"}).row({2u, 11u, "a/b.c.d"}).row({3u, 0u, "Zero.mdx"});
    textures.row({5u, 10u, 11u, 0xFFFFFFFFu, 0xFFFFFFFFu, 4u, 0u})
        .row({6u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 4u, 0u})
        .row({7u, 99u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0u, 0u});
    test::GameDataFixture fx({{"DBFilesClient\\GroundEffectDoodad.dbc", doodads.build()},
                              {"DBFilesClient\\GroundEffectTexture.dbc", textures.build()}});
    auto c = ground_effect_catalog_load(fx.data, 1);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    ASSERT_EQ(c->size(), 1u);  // all -1, or only unknown doodads: left out
    EXPECT_EQ(c->at(5).doodads[0], "World\\NoDXT\\Detail\\GrassTuft01.m2");
    EXPECT_EQ(c->at(5).doodads[1], "World\\NoDXT\\Detail\\b.m2");
    EXPECT_EQ(c->at(5).doodads[2], "");
    EXPECT_EQ(c->at(5).density, 4u);
}

TerrainChunkMesh flat_chunk() {
    TerrainChunkMesh chunk;
    chunk.positions.assign(145, {0, 0, 0});
    for (uint32_t i = 0; i < 145; ++i) chunk.positions[i] = {float(i % 17), float(i / 17), 1.0f};
    chunk.layer_textures = {"grass.blp"};
    chunk.layer_effects = {5};
    return chunk;
}

TEST(GroundEffects, PlacementCellsSlotsAndSuppression) {
    ScopedOverrideTable overrides;
    GroundEffectCatalog catalog;
    catalog[5].doodads[0] = "World\\NoDXT\\Detail\\Tuft.m2";
    catalog[5].density = 4;
    const auto chunk = flat_chunk();
    EXPECT_TRUE(ground_effect_place(chunk, catalog, 32, 48, 0.03f).empty());
    const auto one = ground_effect_place(chunk, catalog, 32, 48, 0.04f);
    // One cell, four attempts, only slot (c + k) mod 4 = 0 filled: one placement.
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].position[2], 1.0f);
    EXPECT_GE(one[0].scale, 0.9f);
    EXPECT_LE(one[0].scale, 1.1f);
    EXPECT_EQ(ground_effect_place(chunk, catalog, 32, 48, 0.04f)[0].position, one[0].position);  // deterministic

    const auto full = ground_effect_place(chunk, catalog, 32, 48, 20.0f);
    EXPECT_EQ(full.size(), 256u);  // 256 cells, one of four slots each
    auto suppressed = chunk;
    suppressed.doodad_mask.fill(1);
    EXPECT_TRUE(ground_effect_place(suppressed, catalog, 32, 48, 20.0f).empty());
    auto holed = chunk;
    holed.holes = 0xFFFF;
    EXPECT_TRUE(ground_effect_place(holed, catalog, 32, 48, 20.0f).empty());
    EXPECT_TRUE(ground_effect_place(chunk, {}, 32, 48, 20.0f).empty());
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/formats/creatures/creature_catalog.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

void put_tables(bool extras) {
    WdbcBuilder models(16), displays(12);
    // id, flags, name, size, scale, blood, footprint id, length, width, _, foley, step, thud, _, _, height
    models.row({1u, 2u, "Creature\\Wolf\\Wolf.mdx", 1u, 1.5f, 6u, 3u, 72.0f, 36.0f, 0.0f, 4u, 2u, 0u, 0u, 0.0f, 1.25f})
        .row({2u, 0u, "", 1u, 1.0f});  // no model name: dropped
    // id, model, sound, extra, scale, alpha, tex0..2, size, blood, npc sound
    displays.row({10u, 1u, 0u, 0u, 2.0f, 300u, "WolfSkin", "", "x", -1, 2u, 0u})
        .row({11u, 2u, 0u, 0u, 1.0f, 255u})
        .row({12u, 1u, 0u, 5u, 1.0f, 128u, "", "", "", 3u, 0u, 0u})
        .row({12u, 1u, 0u, 5u, 0.5f, 128u, "", "", "", 3u, 0u, 0u});
    game_data_override_put("DBFilesClient\\CreatureModelData.dbc", models.build());
    game_data_override_put("DBFilesClient\\CreatureDisplayInfo.dbc", displays.build());
    if (extras) {
        WdbcBuilder extra(19);
        extra.row({0u, 9u, 9u}).row({5u, 0x104u, 1u, 2u, 3u, 4u, 5u, 6u, 100u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 109u, "Baked.tga"});
        game_data_override_put("DBFilesClient\\CreatureDisplayInfoExtra.dbc", extra.build());
    }
}

TEST(CreatureCatalog, ResolvesDisplaysThroughTheirModels) {
    ScopedOverrideTable overrides;
    put_tables(false);
    auto without = creature_catalog_load(GameData{});
    ASSERT_TRUE(without) << fmt::format("{:#}", without.error());
    EXPECT_TRUE(without->extras.empty());
    put_tables(true);
    auto c = creature_catalog_load(GameData{}).value();
    auto wolf = creature_display_resolve(c, 10).value();
    EXPECT_EQ(wolf.model_name, "Creature\\Wolf\\Wolf.mdx");
    EXPECT_EQ(wolf.scale, 3.0f);
    EXPECT_EQ(wolf.textures[0], "WolfSkin");
    EXPECT_EQ(wolf.textures[1], std::nullopt);
    EXPECT_FALSE(wolf.appearance);  // extended id 0 even though extra row 0 exists
    EXPECT_EQ(wolf.blood_id, 6u);
    EXPECT_EQ(wolf.collision_height, 1.25f);
    EXPECT_FALSE(creature_display_resolve(c, 11));  // its model has no name
    auto npc = creature_display_resolve(c, 12).value();
    ASSERT_TRUE(npc.appearance);
    EXPECT_EQ(npc.appearance->race, 4);
    EXPECT_EQ(npc.appearance->equipment[9], 109u);
    EXPECT_EQ(npc.appearance->bake_name, "Baked.tga");
    EXPECT_EQ(npc.scale, 0.75f);  // the later row of id 12
    EXPECT_EQ(c.displays.at(10).creature_model_alpha, 300u);

    EXPECT_EQ(creature_size_class(c, 10), 1);  // the display's -1 falls back to the model's
    EXPECT_EQ(creature_size_class(c, 12), 3);
    EXPECT_EQ(creature_display_opacity(c, 10), 1.0f);
    EXPECT_EQ(creature_foley_material(c, 10), 4u);
    EXPECT_EQ(creature_footstep_shake(c, 10), 2u);
    EXPECT_EQ(creature_death_thud_shake(c, 10), std::nullopt);
    auto fp = creature_footprint(c, 10).value();
    EXPECT_EQ(fp.texture_id, 3);
    EXPECT_EQ(fp.length, 2.0f);
    EXPECT_EQ(creature_extra_race_sex(c, 12), (std::pair<uint8_t, uint8_t>{4, 1}));
    EXPECT_FALSE(creature_model_flag2_clear(c, 10));
    EXPECT_TRUE(creature_model_flag2_clear(c, 99));
}

}  // namespace
}  // namespace korvath::formats

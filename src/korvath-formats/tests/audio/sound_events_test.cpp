#include "korvath/formats/audio/sound_events.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using Kits = std::pair<uint32_t, uint32_t>;

TEST(SoundEvents, LookupsOfTheSixTables) {
    ScopedOverrideTable overrides;
    WdbcBuilder water(4), vocal(7), sheathe(7), terrain(1), thuds(5), groups(5), material(3);
    water.row({1u, 1u, 4u, 50u}).row({2u, 2u, 0u, 0u});
    vocal.row({1u, 67u, 1u, 10u, 11u, 12u, 13u}).row({2u, 68u, 1u});
    sheathe.row({1u, 7u, 2u, 1u, 0u, 100u, 101u}).row({2u, 7u, 0u, 2u, 0u, 200u, 201u})
        .row({3u, 7u, 0u, 0u, 0u, 300u, 301u});
    terrain.row({5u}).row({3u}).row({5u});
    thuds.row({1u, 9u, 3u, 40u, 0u});
    groups.row({1u, 60u, 61u, 0u, 63u});
    material.row({4u, 1u, 99u});
    test::GameDataFixture fx({{"DBFilesClient\\SoundWaterType.dbc", water.build()},
                              {"DBFilesClient\\VocalUISounds.dbc", vocal.build()},
                              {"DBFilesClient\\SheatheSoundLookups.dbc", sheathe.build()},
                              {"DBFilesClient\\TerrainTypeSounds.dbc", terrain.build()},
                              {"DBFilesClient\\DeathThudLookups.dbc", thuds.build()},
                              {"DBFilesClient\\ItemGroupSounds.dbc", groups.build()},
                              {"DBFilesClient\\Material.dbc", material.build()}});

    auto w = sound_water_type_load(fx.data);
    ASSERT_TRUE(w);
    EXPECT_EQ(sound_water_type_sound(*w, 0x15), 50u);  // (1, 4); bits above 3 ignored
    EXPECT_FALSE(sound_water_type_sound(*w, 0x02));     // kit 0 never entered

    auto v = vocal_ui_sounds_load(fx.data);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->size(), 1u);
    EXPECT_EQ((*v)[0].second_sound[1], 13u);

    auto s = sheathe_sounds_load(fx.data);
    ASSERT_TRUE(s);
    EXPECT_EQ(sheathe_sound_lookup(*s, 7, 2, 5), (Kits{100, 101}));  // falls back to key 3 = 1
    EXPECT_EQ(sheathe_sound_lookup(*s, 7, 9, 5), (Kits{200, 201}));  // (7, 0, 2) before (7, 0, 0)
    EXPECT_FALSE(sheathe_sound_lookup(*s, 8, 0, 0));

    auto d = death_thud_load(fx.data);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->terrain_sounds, (std::set<uint32_t>{3, 5}));
    EXPECT_EQ(death_thud_sound(*d, 9, 3, 0), 40u);
    EXPECT_FALSE(death_thud_sound(*d, 9, 3, 1));  // no water kit

    auto g = item_group_sounds_load(fx.data);
    ASSERT_TRUE(g);
    EXPECT_EQ(item_group_sound(*g, 1, ItemSoundSlot::PutDown), 61u);
    EXPECT_FALSE(item_group_sound(*g, 1, ItemSoundSlot::Use));
    EXPECT_FALSE(item_group_sound(*g, 2, ItemSoundSlot::Pickup));

    auto m = material_sounds_load(fx.data);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->foley_by_material.at(4), 99u);
    EXPECT_EQ(m->flags_by_material.at(4), 1u);

    const auto empty_row = sheathe_sounds_from_table(dbc::DbcTable::from_rows({}, {{}}, {0}));
    EXPECT_EQ(sheathe_sound_lookup(empty_row, 0, 0, 0), (Kits{0, 0}));

    test::GameDataFixture empty({});
    EXPECT_EQ(fmt::format("{}", sound_water_type_load(empty.data).error()),
              "file not in patch chain: DBFilesClient\\SoundWaterType.dbc");
    EXPECT_EQ(fmt::format("{}", death_thud_load(empty.data).error()), "reading TerrainTypeSounds.dbc");
}

TEST(SoundEvents, SoundIdMaps) {
    SoundIdMap flags{{1, 0x6}, {2, 0x4}, {3, 0x1}}, values{{1, 0}, {2, 9}};
    EXPECT_EQ(sound_swing_class(flags, 1), 2u);
    EXPECT_EQ(sound_swing_class(flags, 2), 1u);
    EXPECT_EQ(sound_swing_class(flags, 3), 0u);
    EXPECT_TRUE(sound_flag_bit0(flags, 3));
    EXPECT_FALSE(sound_flag_bit0(SoundIdMap{}, 3));
    EXPECT_EQ(sound_id_get(values, 1), std::nullopt);
    EXPECT_EQ(sound_id_get(values, 2), 9u);
}

}  // namespace
}  // namespace korvath::formats

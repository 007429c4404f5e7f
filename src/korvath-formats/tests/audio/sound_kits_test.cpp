#include "korvath/formats/audio/sound_kits.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> kit(uint32_t id, const char* name, const char* dir) {
    std::vector<WdbcCell> r(29, WdbcCell(0u));
    r[0] = id; r[2] = name; r[23] = dir; r[24] = 0.5f; r[26] = 8.0f;
    return r;
}

TEST(SoundKits, KitsByIdAndNameWithTheirPaths) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    auto ghost = kit(1, "Ghost (DONOTRENAME)", "Sound\\Spells");
    ghost[3] = "a.wav"; ghost[5] = "c.wav"; ghost[13] = 11u; ghost[15] = 33u;
    auto under = kit(2, "Underwater (DONOTRENAME)", "Sound\\Ambience\\");
    under[3] = "b.wav";
    auto bare = kit(3, "Loop", "");
    bare[3] = "d.wav";
    auto empty = kit(4, "", "x");
    b.row(ghost).row(under).row(bare).row(empty).row(kit(3, "Other", ""));
    test::GameDataFixture fx({{"DBFilesClient\\SoundEntries.dbc", b.build()}});
    auto c = sound_kit_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(c->ghost_sound, 1u);
    EXPECT_EQ(c->underwater_sound, 2u);
    const auto* g = sound_entries_by_name(*c, "ghost (donotrename)");
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->files.size(), 2u);
    EXPECT_EQ(g->files[0].path, "Sound\\Spells\\a.wav");
    EXPECT_EQ(g->files[1].path, "Sound\\Spells\\c.wav");
    EXPECT_EQ(g->files[1].freq, 33u);
    EXPECT_EQ(g->volume, 0.5f);
    EXPECT_EQ(sound_entries_get(*c, 2)->files[0].path, "Sound\\Ambience\\b.wav");
    EXPECT_TRUE(sound_entries_get(*c, 4)->files.empty());
    EXPECT_EQ(sound_entries_by_name(*c, "LOOP")->name, "Other");  // the earlier name maps to the later row
    EXPECT_EQ(sound_entries_by_name(*c, "nothing"), nullptr);

    const std::vector<DbcField> short_row = {{DbcFieldKind::U32, 9}};
    const auto s = sound_kit_catalog_from_table(dbc::DbcTable::from_rows({}, {short_row}, {0}));
    EXPECT_EQ(sound_entries_get(s, 9)->volume, 1.0f);
    EXPECT_FALSE(s.ghost_sound);
}

TEST(SoundKits, ReverbExplorationCreaturesAndNpcs) {
    ScopedOverrideTable overrides;
    std::vector<DbcField> preset(5, DbcField{DbcFieldKind::U32, 0});
    preset[0] = {DbcFieldKind::U32, 3};
    preset[2] = {DbcFieldKind::U32, 7};
    preset[4] = {DbcFieldKind::F32, 0x40000000};
    const auto reverb = sound_provider_preferences_from_table(dbc::DbcTable::from_rows({}, {preset}, {0}));
    const auto* p = sound_provider_preference_get(reverb, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->decay_time, 2.0f);
    EXPECT_EQ(p->decay_hf_ratio, 1.0f);
    EXPECT_EQ(p->environment_size, 1.0f);

    WdbcBuilder races(29), sounds(30), models(16), displays(12), npcs(5);
    std::vector<WdbcCell> race(29, WdbcCell(0u));
    race[0] = 1u; race[3] = 500u;
    races.row(race);
    race[0] = 2u; race[3] = 0u;
    races.row(race);
    std::vector<WdbcCell> sound(30, WdbcCell(0u));
    sound[0] = 70u; sound[1] = 11u; sound[22] = 99u; sound[23] = 23u;
    sounds.row(sound);
    std::vector<WdbcCell> model(16, WdbcCell(0u));
    model[0] = 5u; model[13] = 70u;
    models.row(model);
    std::vector<WdbcCell> display(12, WdbcCell(0u));
    display[0] = 100u; display[1] = 5u; display[11] = 8u;
    displays.row(display);
    display[0] = 101u; display[2] = 71u;
    displays.row(display);
    npcs.row({8u, 1u, 2u, 3u, 4u});
    test::GameDataFixture fx({{"DBFilesClient\\ChrRaces.dbc", races.build()},
                              {"DBFilesClient\\CreatureSoundData.dbc", sounds.build()},
                              {"DBFilesClient\\CreatureModelData.dbc", models.build()},
                              {"DBFilesClient\\CreatureDisplayInfo.dbc", displays.build()},
                              {"DBFilesClient\\NPCSounds.dbc", npcs.build()}});
    auto exploration = race_exploration_sounds_load(fx.data);
    ASSERT_TRUE(exploration) << fmt::format("{:#}", exploration.error());
    EXPECT_EQ(exploration->at(1), 500u);
    EXPECT_FALSE(exploration->contains(2));
    auto creatures = creature_sound_catalog_load(fx.data);
    ASSERT_TRUE(creatures) << fmt::format("{:#}", creatures.error());
    const auto* via_model = creature_sound_by_display(*creatures, 100);
    ASSERT_NE(via_model, nullptr);
    EXPECT_EQ((*via_model)[0], 11u);
    EXPECT_EQ((*via_model)[21], 23u);  // column 22 is skipped
    EXPECT_EQ(creature_sound_by_display(*creatures, 101), nullptr);  // its own id has no row
    EXPECT_EQ(creatures->display_sound.at(101), 71u);
    EXPECT_NE(creature_sound_by_model(*creatures, 5), nullptr);
    auto greetings = npc_sounds_load(fx.data);
    ASSERT_TRUE(greetings);
    EXPECT_EQ(*npc_sounds_by_display(*greetings, 100), (NpcSoundsRecord{1, 2, 3}));
    EXPECT_EQ(fmt::format("{}", sound_provider_preferences_load(fx.data).error()),
              "reading SoundProviderPreferences.dbc");
}

}  // namespace
}  // namespace korvath::formats

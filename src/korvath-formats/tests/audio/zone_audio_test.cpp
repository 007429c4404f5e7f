#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/audio/zone_audio.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

// Area rows: id, parent, ambience, music, intro, provider; the name at column 11 + 2.
void put_tables(bool ambience = true) {
    WdbcBuilder areas(25);
    auto area = [&](uint32_t id, uint32_t parent, uint32_t amb, uint32_t music, uint32_t intro,
                    uint32_t pref, const char* name) {
        std::vector<testing::WdbcCell> row(25, 0u);
        row[0] = id;
        row[2] = parent;
        row[5] = pref;
        row[7] = amb;
        row[8] = music;
        row[9] = intro;
        row[11] = "enUS name";
        row[13] = name;
        areas.row(row);
    };
    area(12, 0, 3, 10, 20, 7, "Elwynn");
    area(87, 12, 0, 0, 21, 0, "Goldshire");
    area(88, 12, 0, 99, 0, 0, "");  // music set missing from ZoneMusic
    for (uint32_t i = 100; i < 110; ++i) area(i, i + 1, 0, 0, 0, 0, "deep");
    area(110, 0, 0, 10, 0, 0, "top");
    game_data_override_put("DBFilesClient\\AreaTable.dbc", areas.build());
    WdbcBuilder music(8), intro(5), amb(3);
    music.row({10u, "old", 1u, 2u, 3u, 4u, 5u, 6u}).row({10u, "Elwynn Set", 1u, 2u, 3u, 4u, 50u, 60u});
    intro.row({20u, "x", 200u, 1u, 3u}).row({21u, "y", 210u, 2u, 4u});
    amb.row({3u, 30u, 31u});
    game_data_override_put("DBFilesClient\\ZoneMusic.dbc", music.build());
    game_data_override_put("DBFilesClient\\ZoneIntroMusicTable.dbc", intro.build());
    if (ambience) game_data_override_put("DBFilesClient\\SoundAmbience.dbc", amb.build());
}

TEST(ZoneAudio, SubzonesInheritWhatTheyLeaveEmpty) {
    ScopedOverrideTable overrides;
    put_tables();
    GameData data;
    data.locale_index = 2;
    auto c = zone_audio_catalog_load(data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    auto r = zone_audio_resolve(*c, 87).value();
    EXPECT_EQ(*r.area_name, "Goldshire");
    EXPECT_EQ(r.music->set_name, "Elwynn Set");  // the later row of id 10
    EXPECT_EQ(r.intro->sound_id, 210u);           // its own intro wins
    EXPECT_EQ(r.ambience->ambience_day, 30u);
    EXPECT_EQ(r.sound_provider_pref, 7u);
    auto missing_set = zone_audio_resolve(*c, 88).value();
    EXPECT_EQ(*missing_set.area_name, "");
    EXPECT_EQ(missing_set.music->id, 10u);
    // 100 -> 101 -> ... -> 110: the eighth ancestor (108) and beyond are never consulted.
    EXPECT_EQ(zone_audio_resolve(*c, 100)->music, nullptr);
    EXPECT_EQ(zone_audio_resolve(*c, 103)->music->id, 10u);
    EXPECT_FALSE(zone_audio_resolve(*c, 5));
}

TEST(ZoneAudio, EveryTableIsNeeded) {
    ScopedOverrideTable overrides;
    put_tables(false);
    EXPECT_EQ(fmt::format("{:#}", zone_audio_catalog_load(GameData{}).error()),
              "reading DBFilesClient\\SoundAmbience.dbc: file not in patch chain: DBFilesClient\\SoundAmbience.dbc");
}

}  // namespace
}  // namespace korvath::formats

#include "korvath/formats/social/emotes.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(Emotes, CommandsEmotesAndSounds) {
    ScopedOverrideTable overrides;
    WdbcBuilder texts(19), sounds(5), emotes(7);
    texts.row({1u, "wave", 10u}).row({2u, "", 11u});
    sounds.row({1u, 1u, 1u, 0u, 900u});
    emotes.row({10u, "Wave", 3u, 0x10u, 1u, 0u, 0u})
        .row({11u, "Bow", 0u, 0x18u, 2u, 5u, 600u})
        .row({12u, "Cheer", 4u, 0x10u, 1u, 7u, 0u});
    test::GameDataFixture fx({{"DBFilesClient\\EmotesText.dbc", texts.build()},
                              {"DBFilesClient\\EmotesTextSound.dbc", sounds.build()},
                              {"DBFilesClient\\Emotes.dbc", emotes.build()}});
    auto c = emote_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    for (const char* typed : {"wave", "WAVE", "WaVe"}) EXPECT_EQ(emote_text_by_name(*c, typed), 1u);
    EXPECT_EQ(emote_text_emote(*c, 2), 11u);
    EXPECT_EQ(emote_text_sound(*c, 1, 1, 0), 900u);
    EXPECT_FALSE(emote_text_sound(*c, 1, 1, 1));
    EXPECT_EQ(c->flag_emotes[1], 10u);  // 0x10: the earlier emote
    EXPECT_EQ(c->flag_emotes[0], 11u);  // 0x18 fills the 0x8 slot only
    EXPECT_EQ(emote_anim(*c, 11), 0u);
    EXPECT_FALSE(emote_anim_nonzero(*c, 11));
    EXPECT_EQ(emote_event_sound(*c, 11), 600u);
    EXPECT_FALSE(emote_event_sound(*c, 10));
    EXPECT_EQ(emote_proc_param(*c, 12), 7u);
    EXPECT_FALSE(emote_proc_param(*c, 11));  // kind 2
}

TEST(Emotes, IndexesFollowEachIdsLastRow) {
    ScopedOverrideTable overrides;
    WdbcBuilder texts(19), sounds(5), emotes(7);
    texts.row({1u, "wave", 10u}).row({1u, "hello", 10u}).row({3u, "cheer", 12u}).row({4u, "cheer", 13u});
    emotes.row({20u, "A", 0u, 0x8u, 0u, 0u, 0u})
        .row({21u, "B", 0u, 0x8u, 0u, 0u, 0u})
        .row({20u, "A", 0u, 0x10u, 0u, 0u, 0u});
    test::GameDataFixture fx({{"DBFilesClient\\EmotesText.dbc", texts.build()},
                              {"DBFilesClient\\EmotesTextSound.dbc", sounds.build()},
                              {"DBFilesClient\\Emotes.dbc", emotes.build()}});
    auto c = emote_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    // Text 1 is "hello" by its last row: "wave" no longer names it.
    EXPECT_FALSE(emote_text_by_name(*c, "wave"));
    EXPECT_EQ(emote_text_by_name(*c, "hello"), 1u);
    EXPECT_EQ(emote_text_by_name(*c, "cheer"), 4u);
    // Emote 20's flags are 0x10 by its last row: the talk slot goes to emote 21.
    EXPECT_EQ(emote_flags(*c, 20), 0x10u);
    EXPECT_EQ(c->flag_emotes[0], 21u);
    EXPECT_EQ(c->flag_emotes[1], 20u);
}

}  // namespace
}  // namespace korvath::formats

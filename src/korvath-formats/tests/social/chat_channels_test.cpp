#include "korvath/formats/social/chat_channels.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> channel(uint32_t id, uint32_t flags, const char* name, const char* shortcut) {
    std::vector<WdbcCell> r(21, WdbcCell(0u));
    r[0] = id; r[1] = flags; r[3] = name; r[5] = "Autre"; r[12] = shortcut;
    return r;
}

TEST(ChatChannels, ChannelsMessagesAndPatternLists) {
    ScopedOverrideTable overrides;
    WdbcBuilder channels(21), messages(10), spam(2);
    channels.row(channel(1, 0x3, "General - %s", "General")).row(channel(2, 0, "", "x"))
        .row(channel(3, 0x22, "Trade - %s", ""));
    messages.row({1u, "Shutdown in %s."}).row({2u, "%s and %s"}).row({1u, "later"});
    spam.row({4u, "gold.*cheap"}).row({5u, ""});
    test::GameDataFixture fx({{"DBFilesClient\\ChatChannels.dbc", channels.build()},
                              {"DBFilesClient\\ServerMessages.dbc", messages.build()},
                              {"DBFilesClient\\SpamMessages.dbc", spam.build()}});

    auto list = chat_channels_load(fx.data);
    ASSERT_TRUE(list) << fmt::format("{:#}", list.error());
    ASSERT_EQ(list->size(), 2u);  // the row without a name in this locale is left out
    EXPECT_EQ((*list)[0].shortcut, "General");
    EXPECT_EQ((*list)[1].shortcut, "");
    EXPECT_EQ(chat_channel_display_name((*list)[0], "Elwynn", "City"), "General - Elwynn");
    EXPECT_EQ(chat_channel_display_name((*list)[1], "Elwynn", "City"), "Trade - City");
    EXPECT_EQ(chat_channel_find_by_name(*list, "general - ELWYNN", "Elwynn", "City"), &(*list)[0]);
    EXPECT_EQ(chat_channel_find_by_name(*list, "General", "Elwynn", "City"), nullptr);

    auto texts = server_messages_load(fx.data);
    ASSERT_TRUE(texts);
    EXPECT_EQ(server_message_text(*texts, 1, "15:00"), "Shutdown in 15:00.");
    EXPECT_EQ(server_message_text(*texts, 1, ""), "Shutdown in %s.");
    EXPECT_EQ(server_message_text(*texts, 2, "a"), "a and %s");
    EXPECT_EQ(server_message_text(*texts, 7, "x"), "[7]: x");

    auto patterns = spam_messages_load(fx.data);
    ASSERT_TRUE(patterns);
    ASSERT_EQ(patterns->size(), 1u);
    EXPECT_EQ((*patterns)[0].id, 4u);
    auto missing = chat_profanity_load(fx.data);
    ASSERT_FALSE(missing);
    EXPECT_EQ(fmt::format("{}", missing.error()), "reading ChatProfanity.dbc");
}

TEST(ChatChannels, SearchByName) {
    std::vector<ChatChannelRecord> channels{{"General - %s", "", 1, 0x3}, {"Trade - City", "", 2, 0}};
    EXPECT_EQ(chat_channel_id_by_name(channels, "GENERAL - Elwynn Forest"), 1u);
    EXPECT_EQ(chat_channel_id_by_name(channels, "general"), 0u);
    EXPECT_EQ(chat_channel_id_by_name(channels, ""), 0u);
}

}  // namespace
}  // namespace korvath::formats

#include <gtest/gtest.h>

#include "korvath/ui/events/event_lists.hpp"

namespace korvath::ui {
namespace {

using Names = std::vector<std::string>;

TEST(EventLists, EmbeddedTablesGiveTheirNamesInOrder) {
    for (const std::string_view text : {login_event_table_text(), game_event_table_text()}) {
        EXPECT_TRUE(text.starts_with("id\tname\tname_address\tstore\n"));
    }
    const Names& login = login_event_list();
    ASSERT_EQ(login.size(), 26u);
    EXPECT_EQ(login[0], "SET_GLUE_SCREEN");
    EXPECT_EQ(login[7], "CHARACTER_LIST_UPDATE");
    EXPECT_EQ(login[23], "FORCE_RENAME_CHARACTER");
    EXPECT_EQ(login[25], "PLAYER_ENTER_PIN");

    const Names& game = game_event_list();
    ASSERT_EQ(game.size(), 394u);
    EXPECT_EQ(game[0], "UNIT_PET");
    EXPECT_EQ(game[35], "ITEM_LOCK_CHANGED");
    EXPECT_EQ(game[85], "CHAT_MSG_SYSTEM");
    EXPECT_EQ(game[393], "LOTTERY_ITEM_UPDATE");
    EXPECT_EQ(&game, &game_event_list());  // built once
}

TEST(EventLists, ParseKeepsTheFirstOccurrenceOfEachName) {
    const std::string table =
        "id\tname\tname_address\tstore\n"
        "0\tUNIT_PET\t0x1\t0x2\n"
        "1\tUNIT_HEALTH\t0x1\t0x2\n"
        "2\tUNIT_PET\t0x1\t0x2\r\n"
        "3\tunit_pet\n"
        "4\tLAST";
    EXPECT_EQ(event_table_parse(table), (Names{"UNIT_PET", "UNIT_HEALTH", "unit_pet", "LAST"}));
    EXPECT_TRUE(event_table_parse("id\tname\tname_address\tstore\n").empty());
}

TEST(EventListsDeathTest, ARowWithoutANameStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(event_table_parse("id\tname\n0\tA\n1\n"), "event table row: id, name");
}

TEST(EventLists, KnownNamesIgnoreCaseAndAnswerTheListsSpelling) {
    const struct {
        bool login;
        const char* name;
        std::optional<std::string_view> expected;
    } cases[] = {
        {true, "character_list_update", "CHARACTER_LIST_UPDATE"},
        {true, "Character_List_Update", "CHARACTER_LIST_UPDATE"},
        {true, "PLAYER_LOGIN", std::nullopt},  // an in-game event
        {false, "player_login", "PLAYER_LOGIN"},
        {false, "CHARACTER_LIST_UPDATE", std::nullopt},
        {false, "chat_msg_system", "CHAT_MSG_SYSTEM"},
        {false, "CHAT_MSG_SYSTEM ", std::nullopt},
        {false, "", std::nullopt},
        {false, "UNIT_PÉT", std::nullopt},  // only ASCII letters fold
    };
    for (const auto& c : cases) EXPECT_EQ(event_name_known(c.login, c.name), c.expected) << c.name;
}

TEST(EventLists, LoginScreensDeliverOnlyExactNames) {
    EXPECT_TRUE(login_event_listed("CHARACTER_LIST_UPDATE"));
    EXPECT_FALSE(login_event_listed("character_list_update"));
    EXPECT_FALSE(login_event_listed("PLAYER_LOGIN"));
    EXPECT_FALSE(login_event_listed("CHARACTER_LIST_UPDATE_"));
}

}  // namespace
}  // namespace korvath::ui

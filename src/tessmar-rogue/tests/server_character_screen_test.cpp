#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/character_screen.hpp"
#include "server_test_hooks.hpp"

namespace tessmar::rogue::server {
namespace {

std::vector<uint8_t> create_body(std::string_view name, size_t appearance = 8) {
    std::vector<uint8_t> body(name.begin(), name.end());
    body.push_back(0);
    for (size_t i = 0; i < appearance; ++i) body.push_back(static_cast<uint8_t>(i + 1));
    return body;
}

RogueServer fresh_server() {
    return server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 7);
}

TEST(CharacterScreen, CreateAnswersInOrderOfTheRequests) {
    auto server = fresh_server();
    struct Case {
        std::vector<uint8_t> body;
        uint8_t result;
    };
    const std::vector<Case> cases{
        {create_body("Ab", 7), CHAR_CREATE_FAILED},
        {create_body(" bob "), CHAR_CREATE_SUCCESS},
        {create_body("BOB"), CHAR_CREATE_NAME_IN_USE},
        {create_body("Bob2"), CHAR_NAME_INVALID_CHARACTER},
        {create_body("Abcdefghijklm"), CHAR_NAME_TOO_LONG},
        {create_body(""), CHAR_NAME_NO_NAME},
        {create_body("  "), CHAR_NAME_NO_NAME},
        {create_body("a"), CHAR_NAME_TOO_SHORT},
        {{'N', 'o', 'z', 'e', 'r', 'o'}, CHAR_NAME_NO_NAME},
        {create_body("Ab"), CHAR_CREATE_SUCCESS},
    };
    for (const auto& c : cases)
        EXPECT_EQ(create_hero(server, c.body), c.result)
            << std::string(c.body.begin(), c.body.end());
    ASSERT_EQ(server.roster.size(), 2u);
    EXPECT_EQ(server.roster[0].name, "Bob");
    EXPECT_EQ(server.roster[0].id, 1u);
    EXPECT_EQ(server.roster[0].appearance, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(server.roster[1].name, "Ab");
    EXPECT_EQ(server.roster[1].id, 2u);
}

TEST(CharacterScreen, TheEleventhHeroIsRefusedAndTheNameOfTheStartUpHeroIsTaken) {
    auto server = server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()),
                              {false, HeroEntry{.name = "Tester", .id = UNSAVED_HERO_ID}}, 7);
    EXPECT_EQ(create_hero(server, create_body("tester")), CHAR_CREATE_NAME_IN_USE);
    const std::string letters = "abcdefghij";
    for (char c : letters)
        ASSERT_EQ(create_hero(server, create_body(std::string("Hero") + c)), CHAR_CREATE_SUCCESS);
    const auto roster = server.roster;
    EXPECT_EQ(create_hero(server, create_body("Herok")), CHAR_CREATE_SERVER_LIMIT);
    EXPECT_EQ(server.roster, roster);
    EXPECT_EQ(hero_list(server).size(), 11u);  // the start-up hero is no roster hero
}

}  // namespace
}  // namespace tessmar::rogue::server

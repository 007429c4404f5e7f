#include <gtest/gtest.h>

#include "korvath/protocol/transport.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "tessmar/rogue/game_files.hpp"
#include "tessmar/rogue/server_host.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

TEST(ClientLogonEnv, NamesTheBuiltInAccountThenRealmAndHero) {
    const Env base{{"ZAT_USER", "HERO"}, {"ZAT_PASS", "Vxq4Hemr"}, {"ZAT_HOST", "mirefall.host"}};
    EXPECT_EQ(client_logon_env(std::nullopt, std::nullopt), base);
    auto both = base;
    both.emplace_back("ZAT_REALM", "Duskwood");
    both.emplace_back("ZAT_CHAR", "Tester");
    EXPECT_EQ(client_logon_env("Duskwood", "Tester"), both);
    auto hero_only = base;
    hero_only.emplace_back("ZAT_CHAR", "Tester");
    EXPECT_EQ(client_logon_env(std::nullopt, "Tester"), hero_only);
    EXPECT_EQ(SERVER_HOST_NAME.size(), 13u);
}

TEST(TestHero, ClassAndRaceFollowTheAllowedPairs) {
    struct Case {
        std::string_view cls, race;
        uint8_t class_id, race_id;
    };
    const Case cases[] = {
        {"PALADIN", "orc", 2, 1},     {"druid", "nightelf", 11, 4}, {"Druid", "NightElf", 11, 4},
        {"necromancer", "orc", 1, 2}, {"rogue", "Night Elf", 4, 1}, {"shaman", "", 7, 2},
        {"mage", "GNOME", 8, 7},      {"warrior", "troll", 1, 8},   {"hunter", "human", 3, 3},
    };
    for (const auto& c : cases) {
        auto hero = test_hero_build(c.cls, c.race);
        EXPECT_EQ(hero.hero_class(), c.class_id) << c.cls << " " << c.race;
        EXPECT_EQ(hero.race(), c.race_id) << c.cls << " " << c.race;
        EXPECT_EQ(hero.name, "Tester");
        EXPECT_EQ(hero.id, UNSAVED_HERO_ID);
        EXPECT_EQ(hero.level, 1u);
    }
}

TEST(ZoneNames, RealmNamesFollowTheZoneKeys) {
    EXPECT_EQ(zone_name_by_key("duskwood"), "Duskwood");
    EXPECT_EQ(zone_name_by_key("aq"), "Gates of Ahn'Qiraj");
    EXPECT_EQ(zone_name_by_key("Duskwood"), "Elwynn Forest");
    EXPECT_EQ(zone_name_by_key(""), "Elwynn Forest");
}

TEST(GameFiles, ReadsOnceAndKeepsTheBytes) {
    {
        korvath::testing::ScopedEnv none("ZAT_DATA", "");
        auto missing = game_file_cached("Interface\\GlueXML\\GlueStrings.lua");
        ASSERT_FALSE(missing);
        EXPECT_EQ(missing.error().message(), "no game data");
    }
    korvath::testing::TempDir tmp;
    korvath::testing::MpqBuilder archive;
    archive.add("Interface\\FrameXML\\ServerStartupProbe.lua", std::vector<uint8_t>{'o', 'k'});
    archive.write(tmp, "misc.MPQ");
    std::string path = tmp.path().string();
    {
        korvath::testing::ScopedEnv data("ZAT_DATA", path.c_str());
        auto absent = game_file_cached("Interface\\FrameXML\\Absent.lua");
        EXPECT_FALSE(absent);
        auto read = game_file_cached("Interface\\FrameXML\\ServerStartupProbe.lua");
        ASSERT_TRUE(read) << read.error().message();
        EXPECT_EQ(*read, (std::vector<uint8_t>{'o', 'k'}));
    }
    // Kept: the data folder is no longer needed.
    korvath::testing::ScopedEnv none("ZAT_DATA", "");
    EXPECT_EQ(game_file_cached("Interface\\FrameXML\\ServerStartupProbe.lua").value(),
              (std::vector<uint8_t>{'o', 'k'}));
}

TEST(GameSide, StartsAServerThatAnswersDials) {
    auto shared = std::make_shared<RogueShared>();
    {
        auto side = game_side_start(hooks_build(shared, false), {.hero = test_hero_build("mage", "gnome")}, 1);
        ASSERT_TRUE(side.built.registration);
        auto realm = korvath::protocol::connect_local_host(SERVER_HOST_NAME, REALM_PORT);
        ASSERT_TRUE(realm);
    }
    EXPECT_FALSE(korvath::protocol::is_local_host(SERVER_HOST_NAME));
}

}  // namespace
}  // namespace tessmar::rogue

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/game/json_text.hpp"
#include "tessmar/rogue/game/meters.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameHud, NumberText) {
    const std::pair<double, std::string_view> cases[] = {
        {0, "0"},          {-0.0, "0"},        {12, "12"},     {-3, "-3"},
        {12.5, "12.500"},  {1.0 / 3, "0.333"}, {0.1f, "0.100"}, {1e15, "1000000000000000.000"},
        {std::numeric_limits<double>::infinity(), "0"},        {std::nan(""), "0"},
    };
    for (auto [v, text] : cases) EXPECT_EQ(json_number_text(v), text) << v;
}

TEST(GameHud, RerollCost) {
    const std::array<std::array<uint32_t, 3>, 6> cases{
        {{1, 7, 0}, {0, 0, 100}, {0, 2, 900}, {0, 15, 1434890700u}, {0, 16, 4294967295u}, {0, 21, 4294967295u}}};
    for (const auto& [free, bought, cost] : cases) EXPECT_EQ(reroll_cost(free, bought), cost) << bought;
}

TEST(GameHud, FreshRunSnapshot) {
    FlatGround ground(68);
    game::Run run = zone_run_create(testing::start_values(), ground);
    const std::string hud = hud_snapshot_json(run);
    EXPECT_TRUE(hud.starts_with(R"({"type":"hud","phase":"ready","time":0,"level":1,"xp":0,"xpNext":5,"hp":230,)")) << hud;
    EXPECT_NE(hud.find(R"("abilities":[{"key":"cleave","spell":845,"name":"Cleave","icon":"Ability_Warrior_Cleave","rank":1,"cd":0.500,"cdMax":2.100}])"),
              std::string::npos)
        << hud;
    EXPECT_NE(hud.find(R"("jewelry":[],"buffs":[],"dealt":0,"meter":[],"healed":0,"healing":[],"bossMeter":{},"bosses":[])"),
              std::string::npos)
        << hud;
    EXPECT_TRUE(hud.ends_with(R"("boss":null,"nextBoss":180})")) << hud;

    run.health = 120.25f;
    EXPECT_NE(hud_snapshot_json(run).find(R"("hp":120.250,)"), std::string::npos);
    run.health = -3.5f;
    EXPECT_NE(hud_snapshot_json(run).find(R"("hp":0,)"), std::string::npos);
    run.next_boss = 5;
    EXPECT_TRUE(hud_snapshot_json(run).ends_with(R"("nextBoss":null})"));
}

TEST(GameHud, ResultsPanel) {
    FlatGround ground(68);
    StartValues start = testing::start_values(0, "duskwood");
    start.race_id = 9;
    start.hero_name = "Bob";
    game::Run run = zone_run_create(start, ground);
    run.clock = 12.5f;
    run.damage_dealt = 1234.5;
    run.damage_taken = 1e16;
    run.left = true;
    EXPECT_EQ(run_results_json(run, "defeat"),
              R"({"type":"defeat","time":12.500,"level":1,"kills":0,"elites":0,"guardians":0,"bosses":0,)"
              R"("damage":1234.500,"taken":10000000000000000.000,"gold":0,"chests":0,"class":"Warrior",)"
              R"("hero":"Bob","race":"Human","bg":"Duskwood","left":true})");
}

TEST(GameHud, MeterRows) {
    std::vector<MeterEntry> meter;
    meter_add(meter, {"Bolt", "a", false}, 10);
    meter_add(meter, {"Bolt", "a", false}, 5);
    meter_add(meter, {"Bolt", "a", true}, 2.5);
    meter_add(meter, {"Zero", "z", false}, 0);
    meter_add(meter, {"Nova", "n", false}, 15);
    EXPECT_EQ(meter_rows_json(meter),
              R"([{"name":"Bolt","icon":"a","dmg":15,"proc":false},{"name":"Nova","icon":"n","dmg":15,"proc":false},)"
              R"({"name":"Bolt","icon":"a","dmg":3,"proc":true}])");
    EXPECT_EQ(meter_rows_json({}), "[]");
    EXPECT_EQ(meter_total(meter), 33);
}

}  // namespace
}  // namespace tessmar::rogue::game

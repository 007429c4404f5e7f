#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/run_summary.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameRunSummary, BonusFreeWarrior) {
    FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);
    const std::string spaces(13, ' ');
    EXPECT_EQ(run_summary_line(run),
              "hp=230;dmg=1.000;cd=1.000;crit=0.050;cm=2.00;arm=0.220;reg=0.80;area=1.000;cnt=0;echo=0.000;"
              "spd=1.000;pick=9.0;xp=1.10;luck=0.00;gold=1.20;heal=0.0;ghp=0;gdmg=0.000;gcd=0.000;gcrit=0.000;"
              "gcm=0.00;garm=0.000;greg=0.00;garea=0.000;gcnt=0;gecho=0.000;gspd=0.000;gpick=0.000;ggold=0.000;" +
                  spaces + "lch=0.0150;thn=0.000;liv=0;bp=0.000;dots=1;doth=0.000;big=0.000;exe=0.000;" + spaces +
                  "cc=0.000;dotd=0.000;shd=0.000;auto=0.000;pet=0.000");
}

TEST(GameRunSummary, TotalsAndStacks) {
    FlatGround ground(0);
    game::Run run = zone_run_create(testing::start_values(), ground);
    run.upgrades = {{11, 1}, {11, 2}, {2, 150}, {2, 1.25f}};
    run.effect_bonuses = {{22, 0.25f}, {14, 0.1f}};
    run.stats.dot_stacks = 5;
    run.effects = {{15, 14, 0.01f, 0, {}, "Bloodthirst", "", 0}};
    run.stacks = {{0, 3, 10}, {0, 9, 0}};  // the second has run out
    const std::string line = run_summary_line(run);
    for (std::string_view piece : {";gcnt=3;", ";ghp=151.25;", ";thn=0.250;", "lch=0.1450;", ";dots=4;"}) {
        EXPECT_NE(line.find(piece), std::string::npos) << piece << " in " << line;
    }
}

}  // namespace
}  // namespace tessmar::rogue::game

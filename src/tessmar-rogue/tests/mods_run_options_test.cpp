#include <gtest/gtest.h>

#include "tessmar/rogue/mods/run_options.hpp"

namespace tessmar::rogue::mods {
namespace {

TEST(RunOptions, ParseSnapsToStepsAndFallsBackToDefaults) {
    struct Case {
        std::string_view text;
        RunOptions expected;
    };
    const Case cases[] = {
        {"250,175,120,135", {250, 175, 120, 135}},
        {"260,180,127,141", {250, 175, 120, 140}},
        {"600,100,100,100", {500, 100, 100, 100}},
        {"50,100,100,100", {100, 100, 100, 100}},
        {"+125,100,300,150", {125, 100, 300, 150}},
        {"65535,65535,65535,65535", {500, 500, 300, 150}},
        {"100,100,100", DEFAULT_RUN_OPTIONS},
        {"125, 100,100,100", DEFAULT_RUN_OPTIONS},
        {"", DEFAULT_RUN_OPTIONS},
        {"125,100,100,100,", DEFAULT_RUN_OPTIONS},
        {"125,100,100,100,100", DEFAULT_RUN_OPTIONS},
        {"65536,100,100,100", DEFAULT_RUN_OPTIONS},
        {"125,-1,100,100", DEFAULT_RUN_OPTIONS},
        {"125,+,100,100", DEFAULT_RUN_OPTIONS},
    };
    for (const auto& c : cases) EXPECT_EQ(run_options_parse(c.text), c.expected) << c.text;
    EXPECT_EQ(run_options_format({125, 100, 300, 150}), "125,100,300,150");
    EXPECT_EQ(run_options_parse(run_options_format({475, 325, 290, 145})), (RunOptions{475, 325, 290, 145}));
}

TEST(RunOptions, StepsStayWithinTheirRange) {
    RunOptions o = DEFAULT_RUN_OPTIONS;
    EXPECT_EQ(run_option_step(o, 0, -1), 100);
    EXPECT_EQ(run_option_step(o, 0, 7), 125);
    EXPECT_EQ(run_option_step(o, 0, 0), 125);
    o.speed = 150;
    EXPECT_EQ(run_option_step(o, 3, 1), 150);
    EXPECT_EQ(run_option_step(o, 3, -3), 145);
    o.damage = 295;
    EXPECT_EQ(run_option_step(o, 2, 1), 300);
    EXPECT_EQ(run_option_step(o, 4, 1), std::nullopt);
    EXPECT_EQ(o, (RunOptions{125, 100, 300, 145}));
}

TEST(RunOptions, ScoreIsCappedAtTwo) {
    EXPECT_EQ(runmods_score(DEFAULT_RUN_OPTIONS).score, 1.0f);
    EXPECT_EQ(runmods_score({100, 100, 100, 150}).score, 2.0f);
    auto hardest = runmods_score_uncapped({500, 500, 300, 150});
    EXPECT_FLOAT_EQ(hardest.score, 5.0f);
    EXPECT_FLOAT_EQ(hardest.speed, 1.0f);
    EXPECT_FLOAT_EQ(hardest.density_health_damage, 0.2f + 1.6f + 1.2f);
    EXPECT_FLOAT_EQ(hardest.health, 1.6f);
    EXPECT_EQ(runmods_score({500, 500, 300, 150}).score, 2.0f);
}

TEST(RunOptions, LabelsAreTranslatedByTheirEnglishText) {
    const content::Translate german = [](std::string_view key) -> std::optional<std::string> {
        if (key == "Enemy speed") return "Gegnertempo";
        return std::nullopt;
    };
    EXPECT_EQ(run_option_label(RUN_OPTIONS[3], german), "Gegnertempo");
    EXPECT_EQ(run_option_label(RUN_OPTIONS[0], german), "Enemy density");
    EXPECT_EQ(run_option_description(RUN_OPTIONS[2], {}), "How hard every enemy hits");
}

}  // namespace
}  // namespace tessmar::rogue::mods

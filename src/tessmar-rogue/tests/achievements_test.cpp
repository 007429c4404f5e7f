#include <gtest/gtest.h>

#include "tessmar/rogue/achievements/awards.hpp"

namespace tessmar::rogue::achievements {
namespace {

const std::vector<AchievementDef>& english() {
    static const std::vector<AchievementDef> list = achievements_build({});
    return list;
}

const AchievementDef& def(std::string_view key) {
    const AchievementDef* d = achievement_by_key(english(), key);
    EXPECT_NE(d, nullptr) << key;
    return *d;
}

TEST(Achievements, Catalogue) {
    const auto& list = english();
    ASSERT_EQ(list.size(), achievement_count);
    EXPECT_EQ(list.front().key, "zone:elwynn");
    EXPECT_EQ(list[24].key, "class:warrior");
    EXPECT_EQ(list.back().key, "count:wins50");
    EXPECT_EQ(achievements_total_points(list), 1495u);

    const AchievementDef& odds = def("feat:odds");
    EXPECT_EQ(odds.name, "Against the Odds");
    EXPECT_EQ(odds.points, 50u);
    EXPECT_EQ(odds.condition.feat, FeatKind::full_reward);
    EXPECT_EQ(achievement_by_key(list, "Feat:odds"), nullptr);

    struct Text {
        std::string_view key, name, text;
    };
    const Text texts[]{
        {"zone:elwynn", "Elwynn Forest", "Defeat Edwin VanCleef in Elwynn Forest with any class."},
        {"zone9:naxx", "Champion of Naxxramas", ""},
        {"classlast:mage", "Mage of the Scarab Wall", "Defeat C'Thun at Gates of Ahn'Qiraj with a Mage."},
        {"class:warrior", "Warrior Victorious", "Win a run with a Warrior."},
        {"talents:1", "Fully Talented", "Earn all 51 talent points with one class."},
        {"talents:9", "Master of All", "Earn all 51 talent points with every class."},
        {"pieces:100", "Hoarder", "Collect 100 pieces of gear, of any class."},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(def(t.key).name, t.name);
        if (!t.text.empty()) {
            EXPECT_EQ(def(t.key).text, t.text);
        }
    }
    EXPECT_EQ(def("pieces:all").condition.value, 6u * (9 * 8 + 11));

    AchievementSave save;
    save.earned = {"zone:naxx", "feat:bare", "no:such"};
    EXPECT_EQ(achievements_earned_points(list, save), 55u);

    const content::Translate german = [](std::string_view key) -> std::optional<std::string> {
        if (key == "Champion of {zone}") return "Meister von {zone}";
        return std::nullopt;
    };
    const auto de = achievements_all(3, german);
    EXPECT_EQ(achievement_by_key(de, "zone9:elwynn")->name, "Meister von Elwynn Forest");
    EXPECT_EQ(achievements_all(3, {}).data(), de.data());  // built once
}

TEST(Achievements, Progress) {
    AchievementSave save;
    save.codex_seen.resize(70);
    EXPECT_EQ(achievement_progress(save, def("codex:50")), (std::pair<uint64_t, uint64_t>{70, 71}));
    EXPECT_TRUE(achievements_award(english(), save, false, 0).empty());
    save.codex_seen.resize(71);
    const auto earned = achievements_award(english(), save, true, 77);
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0]->key, "codex:50");
    EXPECT_EQ(save.earned_dates, (std::vector<std::pair<std::string, uint64_t>>{{"codex:50", 77}}));
    EXPECT_TRUE(achievements_award(english(), save, true, 78).empty());  // never twice

    EXPECT_EQ(talent_points_earned(23204), 50u);
    EXPECT_EQ(talent_points_earned(23205), 51u);
    EXPECT_EQ(talent_points_earned(79), 0u);
    EXPECT_EQ(talent_points_earned(UINT32_MAX), 51u);
    save.talent_experience = {{23205, 8}, {0, 8}};
    EXPECT_EQ(achievement_progress(save, def("talents:1")), (std::pair<uint64_t, uint64_t>{1, 1}));
    EXPECT_FALSE(achievement_progress(save, def("feat:bare")));
}

TEST(Achievements, AwardsCompleteTheSaveFirst) {
    AchievementSave save;
    save.open_zones = {{1, 3}, {8, 20}, {2, 1}};
    save.class_records = {{7, 2}};
    save.lifetime[4] = 10;
    save.lifetime[5] = 1;
    const auto earned = achievements_award(english(), save, false, 0);
    EXPECT_TRUE(save.cleared_zones.contains({1, 0}));
    EXPECT_TRUE(save.cleared_zones.contains({1, 1}));
    EXPECT_FALSE(save.cleared_zones.contains({1, 2}));
    EXPECT_TRUE(save.cleared_zones.contains({8, 11}));
    EXPECT_FALSE(save.cleared_zones.contains({8, 12}));
    EXPECT_FALSE(save.cleared_zones.contains({2, 0}));
    EXPECT_EQ(save.lifetime[4], 10u);
    EXPECT_EQ(save.lifetime[5], 2u);
    EXPECT_TRUE(save.earned_dates.empty());
    ASSERT_FALSE(earned.empty());
    EXPECT_EQ(earned.front()->key, "zone:elwynn");
    EXPECT_TRUE(save.earned.contains("classlast:mage"));
    EXPECT_TRUE(save.earned.contains("count:runs10"));
    EXPECT_FALSE(save.earned.contains("classlast:warrior"));
}

TEST(Achievements, Feats) {
    struct Case {
        RunFeatSnapshot run;
        std::vector<std::string> keys;
    };
    const Case cases[]{
        {{.clock = 480.0f, .guardians = 4}, {"feat:lairs"}},
        {{.clock = 480.5f, .guardians = 4}, {}},
        {{.clock = 100, .guardians = 3}, {}},
        {{.clock = 1500, .caches_bought = 1}, {}},
        {{.clock = 1800, .caches_bought = 1, .won = true}, {"feat:endless25", "feat:endless30"}},
        {{.kills = 6000, .won = true, .no_gear = true, .full_reward = true},
         {"feat:kills2500", "feat:kills6000", "feat:bare", "feat:thrifty", "feat:odds"}},
    };
    for (const Case& c : cases) {
        AchievementSave save;
        std::vector<std::string> keys;
        for (const AchievementDef* d : achievements_check_run(english(), save, c.run, 5)) keys.push_back(d->key);
        EXPECT_EQ(keys, c.keys) << c.run.clock;
        EXPECT_EQ(save.earned_dates.size(), keys.size());
        EXPECT_TRUE(achievements_check_run(english(), save, c.run, 6).empty());
    }
}

TEST(Achievements, Announcements) {
    EXPECT_EQ(achievement_earned_text(def("feat:kills6000"), {}),
              "|cffffd100Achievement earned:|r |cffffff00[Carnage]|r |cff9d9d9d(25 points)|r");
    EXPECT_EQ(achievement_event_json(def("count:runs10")),
              R"({"type":"achievement","key":"count:runs10","name":"Regular","text":"Play 10 runs.",)"
              R"("icon":"INV_Misc_Note_01","points":10})");
    struct Case {
        uint64_t seconds;
        std::string text;
    };
    const Case dates[]{
        {0, "1 Jan 1970"},
        {951782400, "29 Feb 2000"},
        {951868799, "29 Feb 2000"},
        {951868800, "1 Mar 2000"},
        {UINT64_MAX, "9 Nov 584554051223"},
    };
    for (const Case& c : dates) EXPECT_EQ(date_text(c.seconds, {}), c.text) << c.seconds;
    EXPECT_GT(unix_now_secs(), 1'600'000'000u);
}

}  // namespace
}  // namespace tessmar::rogue::achievements

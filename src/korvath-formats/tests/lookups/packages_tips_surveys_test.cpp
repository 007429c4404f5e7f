#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/lookups/packages_tips_surveys.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(Packages, RowsKeepEmptyNamesAndIcons) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(12);
    b.row({1u, "Icon1", 25u, "Gift"}).row({2u, "", 30u, ""});
    game_data_override_put("DBFilesClient\\Package.dbc", b.build());
    auto list = packages_load(GameData{}).value();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Gift");
    EXPECT_EQ(list[0].cost, 25u);
    EXPECT_EQ(list[1].icon, "");
    EXPECT_EQ(list[1].name, "");
}

TEST(GameTips, BlankTipsDropOthersKeepTheirSpaces) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(10);
    b.row({1u, "  lead"}).row({2u, " \r\n\xC2\xA0\xE3\x80\x80"}).row({3u, ""});
    game_data_override_put("DBFilesClient\\GameTips.dbc", b.build());
    EXPECT_EQ(game_tips_load(GameData{}).value(), (std::vector<std::string>{"  lead"}));
    EXPECT_EQ(fmt::format("{:#}", packages_load(GameData{}).error()).substr(0, 19), "reading Package.dbc");
}

TEST(GmSurvey, CurrentSurveyOfTheLocale) {
    ScopedOverrideTable overrides;
    WdbcBuilder current(2), surveys(11), questions(10);
    current.row({0u, 5u}).row({2u, 7u}).row({2u, 8u});
    surveys.row({7u, 31u, 32u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 40u});
    questions.row({31u, "en", "", "Qualite?"}).row({32u, "en2", "", ""});
    game_data_override_put("DBFilesClient\\GMSurveyCurrentSurvey.dbc", current.build());
    game_data_override_put("DBFilesClient\\GMSurveySurveys.dbc", surveys.build());
    game_data_override_put("DBFilesClient\\GMSurveyQuestions.dbc", questions.build());
    GameData fr;
    fr.locale_index = 2;
    auto s = gm_survey_load(fr).value();
    EXPECT_EQ(s.survey_id, 7u);
    EXPECT_EQ(s.question_ids[1], 32u);
    EXPECT_EQ(s.question_ids[9], 40u);
    EXPECT_EQ(s.questions, (std::vector<std::pair<uint32_t, std::string>>{{31, "Qualite?"}}));
}

}  // namespace
}  // namespace korvath::formats

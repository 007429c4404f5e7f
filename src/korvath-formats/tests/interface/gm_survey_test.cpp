#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/interface/gm_survey.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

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

#include "korvath/formats/interface/gm_survey.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

dbc::DbcSchema gm_survey_schema(std::string name, uint32_t text_columns, uint32_t int_columns) {
    detail::SchemaBuilder b(std::move(name));
    b.col("ID").numbered("Int", 0, int_columns);
    if (text_columns != 0) b.numbered("Str", 0, text_columns, DbcColumnKind::String).col("StrFlags");
    return b.build();
}

Result<GmSurvey> gm_survey_load(const GameData& data) {
    GmSurvey s;
    auto current = KORVATH_TRY(dbc_read_table(data, "DBFilesClient\\GMSurveyCurrentSurvey.dbc",
                                              gm_survey_schema("GMSurveyCurrentSurvey", 0, 1),
                                              "GMSurveyCurrentSurvey"));
    for (auto row : current) {
        if (row.u32(0) == uint32_t{data.locale_index}) {
            s.survey_id = detail::u32_or(row, 1);
            break;
        }
    }
    auto surveys = KORVATH_TRY(dbc_read_table(data, "DBFilesClient\\GMSurveySurveys.dbc",
                                              gm_survey_schema("GMSurveySurveys", 0, 10), "GMSurveySurveys"));
    for (auto row : surveys) {
        if (row.u32(0) == s.survey_id) {
            for (size_t k = 0; k < 10; ++k) s.question_ids[k] = detail::u32_or(row, 1 + k);
            break;
        }
    }
    auto questions = KORVATH_TRY(dbc_read_table(data, "DBFilesClient\\GMSurveyQuestions.dbc",
                                                gm_survey_schema("GMSurveyQuestions", 8, 0),
                                                "GMSurveyQuestions"));
    for (auto row : questions) {
        auto id = row.u32(0);
        auto text = detail::localized_non_empty(questions, row, 1, data.locale_index);
        if (id && text) s.questions.emplace_back(*id, std::move(*text));
    }
    return s;
}

}  // namespace korvath::formats

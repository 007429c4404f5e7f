#include "korvath/formats/interface/gm_survey.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

struct CurrentSurveyRow {
    uint32_t locale = 0;
    uint32_t survey = 0;
};

constexpr detail::TableColumns kCurrentSurveyColumns{
    "GMSurveyCurrentSurvey", 2,
    column<&CurrentSurveyRow::locale>(0),
    column<&CurrentSurveyRow::survey>(1),
};

struct SurveyRow {
    uint32_t id = 0;
    std::array<uint32_t, 10> questions{};
};

constexpr detail::TableColumns kSurveyColumns{
    "GMSurveySurveys", 11,
    column<&SurveyRow::id>(0),
    column<&SurveyRow::questions>(1),
};

struct QuestionRow {
    uint32_t id = 0;
    std::string text;
};

constexpr detail::TableColumns kQuestionColumns{
    "GMSurveyQuestions", 10,
    column<&QuestionRow::id>(0),
    column<&QuestionRow::text, detail::Localized>(1),
};

}  // namespace

dbc::DbcSchema gm_survey_schema(std::string name, uint32_t text_columns, uint32_t int_columns) {
    dbc::DbcSchema schema{std::move(name), {}};
    const auto push = [&](std::string column, DbcColumnKind kind) {
        dbc_schema_push_column(schema, {std::move(column), 1, kind});
    };
    push("ID", DbcColumnKind::Uint);
    for (uint32_t i = 0; i < int_columns; ++i) push(fmt::format("Int{}", i), DbcColumnKind::Uint);
    if (text_columns == 0) return schema;
    for (uint32_t i = 0; i < text_columns; ++i) push(fmt::format("Str{}", i), DbcColumnKind::String);
    push("StrFlags", DbcColumnKind::Uint);
    return schema;
}

Result<GmSurvey> gm_survey_load(const GameData& data) {
    GmSurvey s;
    auto current = KORVATH_TRY(
        detail::load_table(data, kCurrentSurveyColumns, ReadContext::FullPath, ParseLabel::Bare));
    for (const auto& row : current) {
        if (!row.u32(0)) continue;
        const auto r = detail::read_record(kCurrentSurveyColumns, current, row);
        if (r.locale == data.locale_index) {
            s.survey_id = r.survey;
            break;
        }
    }
    auto surveys = KORVATH_TRY(detail::load_table(data, kSurveyColumns, ReadContext::FullPath, ParseLabel::Bare));
    for (const auto& row : surveys) {
        if (!row.u32(0)) continue;
        const auto r = detail::read_record(kSurveyColumns, surveys, row);
        if (r.id == s.survey_id) {
            s.question_ids = r.questions;
            break;
        }
    }
    auto questions =
        KORVATH_TRY(detail::load_table(data, kQuestionColumns, ReadContext::FullPath, ParseLabel::Bare));
    for (const auto& row : questions) {
        if (!row.u32(0)) continue;
        auto r = detail::read_record(kQuestionColumns, questions, row, data.locale_index);
        if (!r.text.empty()) s.questions.emplace_back(r.id, std::move(r.text));
    }
    return s;
}

}  // namespace korvath::formats

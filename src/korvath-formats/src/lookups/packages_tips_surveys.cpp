#include "korvath/formats/lookups/packages_tips_surveys.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

// Unicode white space (the White_Space property) at the front of `s`: its length, or 0.
size_t white_space_at(std::string_view s) {
    static constexpr std::string_view kSpaces[] = {
        "\t", "\n", "\v", "\f", "\r", " ", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80",
        "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
        "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (auto sp : kSpaces)
        if (s.starts_with(sp)) return sp.size();
    return 0;
}

bool has_visible_character(std::string_view s) {
    while (!s.empty()) {
        const size_t n = white_space_at(s);
        if (n == 0) return true;
        s.remove_prefix(n);
    }
    return false;
}

}  // namespace

Result<std::vector<PackageRecord>> packages_load(const GameData& data) {
    using K = DbcColumnKind;
    auto schema = detail::SchemaBuilder("Package").col("F0").col("F1", K::String).col("F2")
                      .col("F3", K::String).numbered("F", 4, 8).build();
    auto table = KORVATH_TRY(dbc_load_table_at(data, "DBFilesClient\\Package.dbc", "reading Package.dbc",
                                               std::move(schema), "Package.dbc"));
    std::vector<PackageRecord> out;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        PackageRecord r;
        r.icon = dbc::dbc_record_string(table, row, 1).value_or("");
        auto cost = row.u32(2);
        if (row.size() < 3 || !cost) continue;
        r.name = detail::localized_or_empty(table, row, 3, data.locale_index);
        r.id = *id;
        r.cost = *cost;
        out.push_back(std::move(r));
    }
    return out;
}

Result<std::vector<std::string>> game_tips_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("GameTips").col("ID").col("Text", DbcColumnKind::String, 8)
                      .col("TextMask").build();
    auto table = KORVATH_TRY(dbc_load_table(data, "GameTips", std::move(schema)));
    std::vector<std::string> tips;
    for (auto row : table) {
        auto tip = dbc::dbc_record_localized_string(table, row, 1, data.locale_index);
        if (tip && has_visible_character(*tip)) tips.push_back(std::move(*tip));
    }
    return tips;
}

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

#pragma once
// The GM survey tables: the current survey of each locale, the surveys and their questions.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "korvath/dbc/schema.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct GmSurvey {
    std::vector<std::pair<uint32_t, std::string>> questions;  // (id, localized text), file order
    std::array<uint32_t, 10> question_ids{};
    uint32_t survey_id = 0;
};

dbc::DbcSchema gm_survey_schema(std::string name, uint32_t text_columns, uint32_t int_columns);
// The current survey of the install's locale, its question ids and every question text.
Result<GmSurvey> gm_survey_load(const GameData& data);

}  // namespace korvath::formats

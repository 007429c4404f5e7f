#pragma once
// Package.dbc (mail packages), GameTips.dbc (loading-screen tips) and the GM survey tables.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "korvath/dbc/schema.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct PackageRecord {
    std::string icon;
    std::string name;  // localized; empty when absent
    uint32_t id = 0;
    uint32_t cost = 0;
};

struct GmSurvey {
    std::vector<std::pair<uint32_t, std::string>> questions;  // (id, localized text), file order
    std::array<uint32_t, 10> question_ids{};
    uint32_t survey_id = 0;
};

Result<std::vector<PackageRecord>> packages_load(const GameData& data);
// Localized tips holding at least one character that is not white space, as stored.
Result<std::vector<std::string>> game_tips_load(const GameData& data);
dbc::DbcSchema gm_survey_schema(std::string name, uint32_t text_columns, uint32_t int_columns);
// The current survey of the install's locale, its question ids and every question text.
Result<GmSurvey> gm_survey_load(const GameData& data);

}  // namespace korvath::formats

#pragma once
// Spoken languages, each race's base language, race names, and the word pools of
// LanguageWords.dbc that garbling draws from.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/social/garble.hpp"

namespace korvath::formats {

struct LanguageRecord {
    uint32_t id = 0;
    std::optional<std::string> name;
};

struct ChrRacesRecord {
    std::string name;
    std::string client_file;
};

using RaceLanguageNames = std::unordered_map<uint32_t, std::optional<std::string>>;
using ChrRacesNames = std::unordered_map<uint32_t, ChrRacesRecord>;

Result<std::vector<LanguageRecord>> languages_load(const GameData& data);
Result<std::vector<LanguageRecord>> languages_list(const GameData& data);
Result<RaceLanguageNames> race_language_names_load(const GameData& data);
Result<ChrRacesNames> chr_races_names_load(const GameData& data);
// (name, client file name) of the race.
std::optional<std::pair<std::string_view, std::string_view>> chr_races_names(const ChrRacesNames& names,
                                                                            uint32_t race);

Result<LanguageWordPools> language_word_pools_load(const GameData& data);
LanguageWordPools language_word_pools_from_table(const dbc::DbcTable& table);

std::optional<std::string_view> race_language_name(const RaceLanguageNames& names, uint32_t race);

}  // namespace korvath::formats

#pragma once
// SpellDispelType.dbc: the localized names of dispel types, by dispel type id.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "korvath/core/error.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using DispelTypeNames = std::unordered_map<uint32_t, std::string>;

// Reads "DBFilesClient\SpellDispelType.dbc" (read failure: "reading SpellDispelType.dbc").
Result<DispelTypeNames> spell_dispel_types_load(const GameData& data);
// The row walk: a row enters when its id is an integer, its `Named` column (10) a non-zero
// integer and its name (column 1 plus the locale) present and not empty; later rows replace
// earlier ones.
DispelTypeNames spell_dispel_types_from_table(const dbc::DbcTable& table, uint8_t locale_index);

}  // namespace korvath::formats

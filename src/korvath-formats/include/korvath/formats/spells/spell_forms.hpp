#pragma once
// Shapeshift forms, spell mechanic names and spell focus object names.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/spells/spell_catalog.hpp"

namespace korvath::formats {

struct SpellShapeshiftFormRecord {
    std::string name;
    std::optional<std::string> icon_path;
    uint32_t bonus_action_bar = 0;
    uint32_t flags = 0;  // bit 0: a stance
    uint32_t creature_type = 0;
};

using SpellShapeshiftForms = std::unordered_map<uint32_t, SpellShapeshiftFormRecord>;
using IdNameMap = std::unordered_map<uint32_t, std::string>;

Result<SpellShapeshiftForms> spell_shapeshift_forms_load(const GameData& data);
SpellShapeshiftForms spell_shapeshift_forms_from_table(const dbc::DbcTable& table, const SpellIconPaths& icons,
                                                       uint8_t locale);
Result<IdNameMap> spell_mechanic_names_load(const GameData& data);
Result<IdNameMap> spell_focus_object_names_load(const GameData& data);

}  // namespace korvath::formats

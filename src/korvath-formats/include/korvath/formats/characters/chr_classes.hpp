#pragma once
// ChrClasses.dbc: the player classes' names, tokens, spell families and relic slots.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct ChrClassesRecord {
    std::optional<std::string> pet_name_token;
    std::optional<std::string> name;       // localized
    std::optional<std::string> file_name;  // "WARRIOR", ...
    uint32_t f2 = 0;
    uint32_t spell_family = 0;
    bool has_relic_slot = false;
};

using ChrClassesMap = std::unordered_map<uint32_t, ChrClassesRecord>;

Result<ChrClassesMap> chr_classes_load(const GameData& data);

bool chr_classes_contains(const ChrClassesMap& m, uint32_t cls);
std::optional<std::string> chr_classes_name(const ChrClassesMap& m, uint32_t cls);
std::optional<std::string> chr_classes_file_name(const ChrClassesMap& m, uint32_t cls);
// "PET" when the class has no row or no token.
std::string chr_classes_pet_name_token(const ChrClassesMap& m, uint32_t cls);
uint8_t chr_classes_flag(const ChrClassesMap& m, uint32_t cls);
std::optional<uint32_t> chr_classes_f2(const ChrClassesMap& m, uint32_t cls);
uint32_t chr_classes_spell_family(const ChrClassesMap& m, uint32_t cls);

}  // namespace korvath::formats

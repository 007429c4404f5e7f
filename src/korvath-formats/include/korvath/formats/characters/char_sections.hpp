#pragma once
// The character texture section table (CharSections) and its lookups.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// Race, sex, section, variation, colour: the low byte of each column.
struct CharSectionKey {
    uint8_t race = 0;
    uint8_t sex = 0;
    uint8_t section = 0;
    uint8_t variation = 0;
    uint8_t color = 0;
    friend bool operator==(const CharSectionKey&, const CharSectionKey&) = default;
};

struct CharSectionKeyHash {
    size_t operator()(const CharSectionKey& k) const {
        return (size_t{k.race} << 32) | (size_t{k.sex} << 24) | (size_t{k.section} << 16) |
               (size_t{k.variation} << 8) | k.color;
    }
};

enum CharSectionType : uint8_t { kSectionSkin = 0, kSectionFace = 1, kSectionFacialHair = 2, kSectionHair = 3, kSectionUnderwear = 4 };

struct CharSectionTable {
    // TextureName0..2 of each key; a name the row does not hold is empty.
    std::unordered_map<CharSectionKey, std::array<std::string, 3>, CharSectionKeyHash> sections;
};

// Reads "DBFilesClient\CharSections.dbc" ("reading {}" on failure) and builds the table.
Result<CharSectionTable> char_section_table_load(const GameData& data);
// The table of parsed rows: a row without flag bit 0 wins over one with it; among rows without
// the bit the last wins, among rows with it the first.
CharSectionTable char_section_table_build(const dbc::DbcTable& table);

std::optional<std::string> char_section_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                                uint8_t section, uint8_t variation, uint8_t color, size_t index);
// TextureName0 of the hair section of the style and colour, else of style 1 and that colour.
std::optional<std::string> char_hair_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                             uint8_t hair_style, uint8_t hair_color);
// TextureName1 of the skin section of that colour.
std::optional<std::string> char_skin_extra_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                                   uint8_t skin_color);

}  // namespace korvath::formats

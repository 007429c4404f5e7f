#pragma once
// The character tables more than one catalog reads: ChrRaces.dbc, CharSections.dbc and
// CharacterFacialHairStyles.dbc, declared once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tables/table_columns.hpp"

namespace korvath::formats::detail {

struct ChrRaceRow {
    uint32_t id = 0;
    uint32_t flags = 0;
    uint32_t faction_template = 0;
    std::array<uint32_t, 2> display_ids{};  // male, female
    std::optional<std::string> file_name;
    std::optional<std::string> name;
    std::array<std::optional<std::string>, 3> customization;  // male and female facial hair, hair
};
inline constexpr TableColumns kChrRaceColumns{
    "ChrRaces", 29,
    column<&ChrRaceRow::id>(0),
    column<&ChrRaceRow::flags>(1),
    column<&ChrRaceRow::faction_template>(2),
    column<&ChrRaceRow::display_ids>(4),
    column<&ChrRaceRow::file_name>(15),
    column<&ChrRaceRow::name, Localized>(17),
    column<&ChrRaceRow::customization>(26),
};

struct CharSectionRow {
    std::array<uint32_t, 5> key{};  // race, sex, section, variation, colour
    std::array<std::string, 3> textures;
    uint32_t flags = 0;
};
inline constexpr TableColumns kCharSectionColumns{
    "CharSections", 10,
    column<&CharSectionRow::key>(1),
    column<&CharSectionRow::textures>(6),
    column<&CharSectionRow::flags>(9),
};
// A section that is no player's choice: it is left out of the creation dials and never
// replaces a section already read.
inline constexpr uint32_t kCharSectionNotSelectable = 0x1;

struct FacialHairRow {
    std::array<uint32_t, 3> key{};  // race, sex, variation
    std::array<uint32_t, 3> geosets{};
};
inline constexpr TableColumns kFacialHairColumns{
    "CharacterFacialHairStyles", 9,
    column<&FacialHairRow::key>(0),
    column<&FacialHairRow::geosets>(6),
};

}  // namespace korvath::formats::detail

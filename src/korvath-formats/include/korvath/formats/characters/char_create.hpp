#pragma once
// The character creation catalog: races and their classes, body displays, file names, names,
// customization tokens and dial ranges, starting outfits and random names. Built from NameGen,
// ChrRaces, CharBaseInfo, CharStartOutfit, CharSections and CharacterFacialHairStyles, then
// checked against facts every 1.12.1 install holds ("misparse" errors otherwise).

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

struct NameGenEntry {
    std::string name;
    uint32_t race = 0;
    uint32_t sex = 0;
};

struct StartOutfitItem {
    uint32_t display_id = 0;
    uint8_t inv_type = 0;
    friend bool operator==(const StartOutfitItem&, const StartOutfitItem&) = default;
};

struct DialRanges {
    uint8_t skin = 0;
    uint8_t face = 0;
    uint8_t hair_style = 0;
    uint8_t hair_color = 0;
    uint8_t facial_hair = 0;
    friend bool operator==(const DialRanges&, const DialRanges&) = default;
};

// "DialRanges { skin: 1, face: 2, hair_style: 3, hair_color: 4, facial_hair: 5 }".
std::string debug_form(const DialRanges& d);
// "StartOutfitItem { display_id: 9891, inv_type: 4 }"; a list prints as "[a, b]".
std::string debug_form(const StartOutfitItem& item);
std::string debug_form(std::span<const StartOutfitItem> items);

struct CharRaceEntry {
    uint32_t flags = 0;
    uint32_t faction_template_id = 0;
    uint8_t race = 0;
};

struct CharCustomizationTokens {
    std::string male_facial_hair;
    std::string female_facial_hair;
    std::string hair;
};

struct CharCreateCatalog {
    std::vector<CharRaceEntry> races;
    std::vector<std::pair<uint8_t, uint8_t>> race_classes;  // CharBaseInfo order, duplicates kept
    std::vector<NameGenEntry> names;
    std::optional<std::string> name_warning;
    std::unordered_map<uint16_t, std::vector<uint8_t>> hair_colors_per_style;  // key race << 8 | sex
    std::unordered_map<uint8_t, std::pair<uint32_t, uint32_t>> body_display_ids;
    std::unordered_map<uint8_t, std::string> race_file_names;
    std::unordered_map<uint8_t, std::string> race_names;
    std::unordered_map<uint8_t, CharCustomizationTokens> customization_tokens;
    std::set<std::pair<uint8_t, uint8_t>> race_class_set;  // without (3, 8)
    std::unordered_map<uint16_t, DialRanges> dial_ranges;  // key race << 8 | sex
    std::unordered_map<uint32_t, std::vector<StartOutfitItem>> start_outfits;  // race << 16 | class << 8 | sex
};

Result<CharCreateCatalog> char_create_catalog_load(const GameData& data);

std::vector<uint8_t> char_create_classes_for_race(const CharCreateCatalog& c, uint8_t race);
uint8_t char_create_hair_colors_for_style(const CharCreateCatalog& c, uint8_t race, uint8_t sex,
                                          uint8_t style);
std::optional<uint32_t> char_create_race_display_id(const CharCreateCatalog& c, uint8_t race,
                                                    uint8_t sex);
std::span<const StartOutfitItem> char_create_start_outfit(const CharCreateCatalog& c,
                                                          uint8_t race, uint8_t cls, uint8_t sex);
std::optional<std::string> char_create_hair_token(const CharCreateCatalog& c, uint8_t race);
std::optional<std::string> char_create_facial_hair_token(const CharCreateCatalog& c, uint8_t race,
                                                         uint8_t sex);
std::optional<DialRanges> char_create_customization_limits(const CharCreateCatalog& c,
                                                           uint8_t race, uint8_t sex);
std::optional<std::string> char_create_race_file_name(const CharCreateCatalog& c, uint8_t race);
std::optional<std::string> char_create_race_name(const CharCreateCatalog& c, uint8_t race);

// "no ranges for race {} sex {}" when the pair has none.
Result<DialRanges> char_customization_ranges(const CharCreateCatalog& c, uint8_t race, uint8_t sex);

}  // namespace korvath::formats

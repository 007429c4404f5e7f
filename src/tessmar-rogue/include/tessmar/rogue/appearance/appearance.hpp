#pragma once
// A hero's looks: five appearance components (skin, face, hair style, hair colour, facial
// hair) kept within the ranges the char-create catalog gives a race and gender.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/formats/characters/char_create.hpp"
#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::appearance {

using korvath::formats::CharCreateCatalog;

// Skin, face, hair style, hair colour, facial hair.
using Appearance = std::array<uint8_t, 5>;
using AppearanceCounts = std::array<uint8_t, 5>;

struct AppearanceLabels {
    std::string skin, face, style, colour;
    std::optional<std::string> facial;
    friend bool operator==(const AppearanceLabels&, const AppearanceLabels&) = default;
};

// The translation of an English text, none when the language has none.
using Translate = content::Translate;

// The process-wide catalog, loaded from the game data at the first call. A failed load is
// remembered, not tried again: none for the life of the process.
const CharCreateCatalog* appearance_catalog();

// Each operation takes the catalog (none: no catalog).
std::optional<AppearanceCounts> appearance_counts(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender);
Appearance appearance_clamp(const CharCreateCatalog* catalog, Appearance looks, uint8_t race, uint8_t gender);
// Steps one component (index 0 to 4; any other index only clamps) around its count.
Appearance appearance_cycle(const CharCreateCatalog* catalog, Appearance looks, uint8_t race, uint8_t gender,
                            uint8_t component, int32_t step);
Appearance appearance_random(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender, uint64_t seed);
AppearanceLabels appearance_labels(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender,
                                   const Translate& translate = {});

// The same against the process-wide catalog.
std::optional<AppearanceCounts> appearance_counts(uint8_t race, uint8_t gender);
Appearance appearance_clamp(Appearance looks, uint8_t race, uint8_t gender);
Appearance appearance_cycle(Appearance looks, uint8_t race, uint8_t gender, uint8_t component, int32_t step);
Appearance appearance_random(uint8_t race, uint8_t gender, uint64_t seed);
AppearanceLabels appearance_labels(uint8_t race, uint8_t gender, const Translate& translate = {});

}  // namespace tessmar::rogue::appearance

#pragma once
// CharHairGeosets, CharacterFacialHairStyles and HelmetGeosetVisData: which body geosets a
// character's hair, facial hair and helmet show or hide.

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// Race, sex and variation, each the low byte of its column.
struct AppearanceKey {
    uint8_t race = 0, sex = 0, variation = 0;
    friend bool operator==(const AppearanceKey&, const AppearanceKey&) = default;
};

struct AppearanceKeyHash {
    size_t operator()(const AppearanceKey& k) const {
        return std::hash<uint32_t>{}(uint32_t{k.race} << 16 | uint32_t{k.sex} << 8 | k.variation);
    }
};

struct CharGeosetCatalog {
    std::unordered_map<AppearanceKey, uint32_t, AppearanceKeyHash> hair;
    // Geoset10, Geoset30, Geoset20, in that order.
    std::unordered_map<AppearanceKey, std::array<uint32_t, 3>, AppearanceKeyHash> facial_hair;
    // HideHair, HideFacial1, HideFacial2, HideFacial3, HideEars race masks.
    std::unordered_map<uint32_t, std::array<uint32_t, 5>> helmet_visibility;
};

Result<CharGeosetCatalog> char_geoset_catalog_load(const GameData& data);

std::optional<uint32_t> char_hair_geoset(const CharGeosetCatalog& c, AppearanceKey key);
std::optional<std::array<uint32_t, 3>> char_facial_hair_geosets(const CharGeosetCatalog& c,
                                                                 AppearanceKey key);
std::optional<std::array<uint32_t, 5>> helmet_geoset_vis(const CharGeosetCatalog& c, uint32_t id);

}  // namespace korvath::formats

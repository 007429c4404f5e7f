#pragma once
// The geosets (sub-meshes) of a character body to draw, from its appearance and equipment.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvath::formats {

// The character geoset table rows that apply to one character, looked up by the caller in the
// geoset catalog: the hair row of (race, sex, hair style), the facial hair row of (race, sex,
// facial hair style) and the helmet visibility row of the worn helmet's HelmVisFemale (sex 1)
// or HelmVisMale id.
struct CharGeosetRows {
    std::optional<uint32_t> hair_geoset;
    std::optional<std::array<uint32_t, 3>> facial;        // Geoset10, Geoset30, Geoset20
    std::optional<std::array<uint32_t, 5>> helmet_masks;  // HideHair, HideFacial1-3, HideEars
};

struct EquipmentGeosetItem {
    bool worn = false;
    std::array<uint32_t, 3> groups{};  // GeosetGroup0..2
};

// Shirt, chest, waist, legs, feet, wrists, hands and tabard (waist and wrists are not read),
// the cloak, whether a helmet is worn, the lower-arm answer of the skin planning, and the
// caller's tabard flag.
struct EquipmentGeosets {
    std::array<EquipmentGeosetItem, 8> slots{};
    EquipmentGeosetItem cloak;
    bool helmet = false;
    bool lower_arm_covered = false;
    uint8_t tabard_flag = 0;
};

// Sorted, without repeats.
std::vector<uint16_t> char_geoset_list(const CharGeosetRows& rows, uint8_t race, const EquipmentGeosets& equipment);

// True above 1700 or when the list holds the id.
bool geoset_is_visible(std::span<const uint16_t> list, uint16_t id);

}  // namespace korvath::formats

#pragma once
// The geosets (sub-meshes) of a character body to draw, from its appearance and equipment.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/formats/characters/char_geoset_tables.hpp"
#include "korvath/formats/items/item_display.hpp"

namespace korvath::formats {

struct EquipmentGeosetItem {
    bool worn = false;
    std::array<uint32_t, 3> groups{};  // GeosetGroup0..2
};

// Shirt, chest, waist, legs, feet, wrists, hands and tabard (waist and wrists are not read),
// the cloak, the helmet's HelmVisMale and HelmVisFemale ids, the lower-arm answer of the skin
// planning, and the caller's tabard flag.
struct EquipmentGeosets {
    std::array<EquipmentGeosetItem, 8> slots{};
    EquipmentGeosetItem cloak;
    bool helmet = false;
    uint32_t helm_vis_male = 0;
    uint32_t helm_vis_female = 0;
    bool lower_arm_covered = false;
    uint8_t tabard_flag = 0;
};

// An item display record as the geoset selection reads it (none: not worn).
EquipmentGeosetItem equipment_geoset_item(const ItemDisplayInfoRecord* record);

// Sorted, without repeats.
std::vector<uint16_t> char_geoset_list(const CharGeosetCatalog& catalog, uint8_t race, uint8_t sex, uint8_t hair_style,
                                       uint8_t facial_hair_style, const EquipmentGeosets& equipment);

// True above 1700 or when the list holds the id.
bool geoset_is_visible(std::span<const uint16_t> list, uint16_t id);

}  // namespace korvath::formats

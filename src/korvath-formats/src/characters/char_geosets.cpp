#include "korvath/formats/characters/char_geosets.hpp"

#include <algorithm>

#include "korvath/formats/characters/char_skin.hpp"

namespace korvath::formats {

namespace {

void remove_range(std::vector<uint16_t>& list, uint16_t low, uint16_t high) {
    std::erase_if(list, [&](uint16_t id) { return id >= low && id <= high; });
}

uint16_t id(uint32_t v) { return static_cast<uint16_t>(v); }  // additions wrap modulo 65536

}  // namespace

EquipmentGeosetItem equipment_geoset_item(const ItemDisplayInfoRecord* record) {
    if (!record) return {};
    return {true, record->geoset_groups};
}

std::vector<uint16_t> char_geoset_list(const CharGeosetCatalog& catalog, uint8_t race, uint8_t sex, uint8_t hair_style,
                                       uint8_t facial_hair_style, const EquipmentGeosets& eq) {
    std::vector<uint16_t> list = {1, 101, 201, 301, 401, 501, 601, 702, 801, 901, 1001, 1101, 1201, 1301, 1401, 1501, 0};
    if (auto hair = char_hair_geoset(catalog, {race, sex, hair_style})) list[0] = *hair == 0 ? 1 : id(*hair);
    if (auto facial = char_facial_hair_geosets(catalog, {race, sex, facial_hair_style})) {
        list[1] = id((*facial)[0] + 100);
        list[3] = id((*facial)[1] + 300);
        list[2] = id((*facial)[2] + 200);
    }
    const auto masks = eq.helmet ? helmet_geoset_vis(catalog, sex == 1 ? eq.helm_vis_female : eq.helm_vis_male)
                                 : std::nullopt;
    if (masks) {
        const auto& m = *masks;
        const uint32_t bit = 1u << (race % 32);
        if (m[0] & bit) list[0] = 1;
        if (m[1] & bit) list[1] = 101;
        if (m[2] & bit) list[2] = 201;
        if (m[3] & bit) list[3] = 301;
        if (m[4] & bit) list[7] = 701;
    }
    const auto& s = eq.slots;
    const auto& chest = s[kChest];
    const auto& legs = s[kLegs];
    const auto& hands = s[kHands];
    const auto& shirt = s[kShirt];
    const auto& feet = s[kFeet];
    const auto& tabard = s[kTabard];

    std::optional<uint32_t> robe;
    if (chest.worn && chest.groups[2] != 0) {
        robe = chest.groups[2];
    } else if (legs.worn && legs.groups[2] != 0) {
        robe = legs.groups[2];
    }

    if (hands.worn && hands.groups[0] != 0) {
        remove_range(list, 401, 499);
        list.push_back(id(401 + hands.groups[0]));
    } else if (chest.worn && chest.groups[0] != 0) {
        list.push_back(id(801 + chest.groups[0]));
    }
    if (!eq.lower_arm_covered && shirt.worn && shirt.groups[0] != 0) list.push_back(id(801 + shirt.groups[0]));

    if (robe) {
        remove_range(list, 501, 599);
        remove_range(list, 902, 999);
        remove_range(list, 1100, 1199);
        remove_range(list, 1300, 1399);
        list.push_back(id(1301 + *robe));
        if (eq.tabard_flag != 0) list.push_back(1201);
    } else {
        if (feet.worn && feet.groups[0] != 0) {
            remove_range(list, 501, 599);
            list.push_back(901);
            list.push_back(id(501 + feet.groups[0]));
        } else if (legs.worn) {
            list.push_back(legs.groups[1] != 0 ? id(901 + legs.groups[1]) : 901);
        } else {
            list.push_back(901);
        }
        if (tabard.worn && tabard.groups[0] != 0) list.push_back(id(1201 + tabard.groups[0]));
        if (eq.tabard_flag == 1) {
            list.push_back(1201);
            list.push_back(1202);
        }
    }
    if (!((chest.worn && chest.groups[2] != 0) || (tabard.worn && tabard.groups[0] != 0))) {
        if (shirt.worn && shirt.groups[1] != 0) list.push_back(id(1001 + shirt.groups[1]));
        if (legs.worn && legs.groups[0] != 0) list.push_back(id(1102 + legs.groups[0]));
    }
    if (eq.cloak.worn && eq.cloak.groups[0] != 0) {
        remove_range(list, 1500, 1599);
        list.push_back(id(1501 + eq.cloak.groups[0]));
    }
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    return list;
}

bool geoset_is_visible(std::span<const uint16_t> list, uint16_t geoset) {
    return geoset > 1700 || std::find(list.begin(), list.end(), geoset) != list.end();
}

}  // namespace korvath::formats

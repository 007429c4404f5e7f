#pragma once
// The gear item ids the collection achievements count: 100000 + class × 1000 + position × 100
// + tier × 10, over 8 armour positions and the class's weapons.

#include <array>
#include <cstdint>

namespace tessmar::rogue::achievements {

inline constexpr std::array<uint32_t, 6> gear_tier_order{0, 1, 2, 3, 5, 4};
inline constexpr uint32_t legendary_tier = 4;
inline constexpr uint32_t armour_positions = 8;

// Weapons per class id: rogues and shamans carry two, every other class one.
[[nodiscard]] constexpr uint32_t class_weapon_count(uint8_t class_id) { return class_id == 4 || class_id == 7 ? 2 : 1; }

[[nodiscard]] constexpr uint32_t gear_position_count(uint8_t class_id) {
    return armour_positions + class_weapon_count(class_id);
}

[[nodiscard]] constexpr uint32_t gear_item_id(uint8_t class_id, uint32_t position, uint32_t tier) {
    return 100000 + class_id * 1000u + position * 100 + tier * 10;
}

[[nodiscard]] constexpr uint32_t gear_item_tier(uint32_t id) { return id / 10 % 10; }

}  // namespace tessmar::rogue::achievements

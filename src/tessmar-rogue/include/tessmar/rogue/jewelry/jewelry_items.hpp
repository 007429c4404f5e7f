#pragma once
// Rings and trinkets: the table of the 22 pieces, the stats they raise, how much a new copy
// grants, and their texts.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::jewelry {

// The stat a bonus raises, 0..28 (0 damage, 1 cooldowns, 2 maximum health, ...).
using StatKind = uint32_t;
inline constexpr StatKind stat_kind_count = 29;

enum class JewelrySlotKind : uint8_t { ring = 0, trinket = 1 };

struct JewelryItem {
    std::string_view key;
    std::string_view name;
    std::string_view icon;
    std::string_view short_text;  // English template with {v}, {h}, {max}
    float base = 0;
    uint8_t type = 0;  // 0..18
    JewelrySlotKind slot = JewelrySlotKind::ring;
};

inline constexpr size_t jewelry_item_count = 22;
inline constexpr uint8_t extra_lives_type = 15;

[[nodiscard]] std::span<const JewelryItem, jewelry_item_count> jewelry_item_table();
[[nodiscard]] const JewelryItem* find_jewelry_item(std::string_view key);

// The hero's copies of one item: what they grant together and how many there are.
struct JewelryHolding {
    float total = 0;
    uint32_t copies = 0;
};

// The total the hero may hold of a room-ruled type as a multiple of the base (0: no cap).
[[nodiscard]] float jewelry_type_cap_factor(uint8_t type);

// The sentence and the short line of a stat bonus; an unknown kind gives "".
[[nodiscard]] std::string stat_bonus_sentence(StatKind kind, float value, const content::Translate& translate);
[[nodiscard]] std::string stat_bonus_line(StatKind kind, float value, const content::Translate& translate);

// What a new copy grants at a rarity index (4 and above count as 4).
[[nodiscard]] float jewelry_item_value(const JewelryItem& item, uint32_t rarity,
                                       std::optional<JewelryHolding> holding);

[[nodiscard]] std::string jewelry_item_line(const JewelryItem& item, float amount, const content::Translate& translate);
[[nodiscard]] std::vector<std::string> jewelry_item_sentences(const JewelryItem& item, float amount,
                                                              const content::Translate& translate);
// The translation of "jewel.{key}", else the English name.
[[nodiscard]] std::string jewelry_item_name(const JewelryItem& item, const content::Translate& translate);

// The item display id of a jewelry icon (ASCII case ignored), 0 for an unknown icon.
[[nodiscard]] uint32_t jewel_icon_display_id(std::string_view icon);

}  // namespace tessmar::rogue::jewelry

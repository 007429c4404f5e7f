#pragma once
// The fixed table of every ability a hero can own in a run (class spells, racial abilities and
// the spells talents grant), with the rules that decide how level-up cards may improve them.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::content {

// How an ability delivers its hits.
enum class AbilityKind : uint8_t {
    bolt = 0,
    missiles = 1,
    nova = 2,
    ground = 3,
    chain = 4,
    strike = 5,
    affliction = 6,
    execute = 7,
    cone = 8,
    self = 9,
    totem = 10,
    special = 11,
};

// The effect an ability carries on hit, or the effect of a self ability.
enum class EffectKind : uint32_t {
    none = 0,
    slow = 1,
    root = 2,
    stun = 3,
    fear = 4,
    drain = 5,
    heal = 6,
    shield = 7,
    empower = 8,
    haste = 9,
    weaken = 10,
    immunity = 11,
    thorns = 12,
};

enum class School : uint8_t { physical = 0, holy, fire, nature, frost, shadow, arcane };

// The number a level-up card may improve.
enum class UpgradeDim : uint8_t { power = 0, cooldown = 1, targets = 2, area = 3, duration = 4 };
inline constexpr uint8_t no_upgrade_dim = 255;
inline constexpr size_t upgrade_dim_count = 5;

// The upgrade dimensions of a row, in the order offers try them. Written as letters:
// p power, c cooldown, t targets, a area, d duration.
struct DimList {
    std::string_view letters;
    [[nodiscard]] constexpr size_t size() const { return letters.size(); }
    [[nodiscard]] UpgradeDim operator[](size_t i) const;
    [[nodiscard]] bool contains(UpgradeDim d) const;
};

struct AbilityDef {
    std::string_view key;
    std::string_view name;
    std::string_view icon;
    DimList dims;
    uint32_t spell = 0;
    float damage = 0;
    float cooldown = 0;
    float range = 0;
    float radius = 0;
    uint32_t targets = 0;
    float duration = 0;
    uint32_t ticks = 0;
    float speed = 0;
    uint32_t pulse = 0;
    EffectKind effect = EffectKind::none;
    float evalue = 0;
    float edur = 0;
    School school = School::physical;
    AbilityKind kind = AbilityKind::bolt;
};

inline constexpr size_t ability_count = 112;

// Every row in table order.
[[nodiscard]] std::span<const AbilityDef, ability_count> ability_table();

// The row with this key, none when the table has no such key.
[[nodiscard]] const AbilityDef* find_ability(std::string_view key);

// The row with this key. Keys come from the program's own content tables, so an unknown key is
// a fault of the program: it stops with "no ability {key}".
[[nodiscard]] const AbilityDef& ability_by_name(std::string_view key);

// The translation of "ability.{key}.name", else the English name.
[[nodiscard]] std::string ability_display_name(const AbilityDef& def, const Translate& translate);

// The floor of a special ability's cooldown in seconds (0 for every other key).
[[nodiscard]] float ability_min_cooldown(std::string_view key);

// Step tables, indexed by card rarity 0 (Common) to 4 (Legendary).
inline constexpr size_t rarity_count = 5;
inline constexpr std::array<float, rarity_count> power_step{0.18f, 0.25f, 0.34f, 0.46f, 0.65f};
inline constexpr std::array<float, rarity_count> cooldown_step{0.07f, 0.10f, 0.13f, 0.17f, 0.23f};
inline constexpr std::array<uint32_t, rarity_count> targets_step{1, 1, 1, 2, 2};
inline constexpr std::array<float, rarity_count> area_step{0.12f, 0.18f, 0.25f, 0.35f, 0.50f};
inline constexpr std::array<float, rarity_count> duration_step{0.15f, 0.22f, 0.30f, 0.40f, 0.60f};

// Whether a dimension can ever improve this ability.
[[nodiscard]] bool upgrade_dimension_applies(const AbilityDef& def, UpgradeDim dim);

// Empower, haste and thorns: the buffs whose cooldown and duration trade against each other.
[[nodiscard]] bool is_buff_effect(EffectKind e);

// Whether the row's damage is what its power improves (heal, shield and thorns for self rows;
// the dims list for specials).
[[nodiscard]] bool ability_deals_power(const AbilityDef& def);

}  // namespace tessmar::rogue::content

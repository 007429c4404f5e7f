#pragma once
// Amulets: the 17 fixed necklaces, the legendary amulet of each ability, ranks and their texts,
// and the sums the held jewelry grants.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/content/ability_instance.hpp"
#include "tessmar/rogue/jewelry/jewel_effects.hpp"

namespace tessmar::rogue::jewelry {

struct AmuletDef {
    std::string_view key;
    std::string_view name;
    std::string_view icon;
    std::span<const JewelEffect> effects;
    uint32_t rarity = 0;
    uint32_t tier = 0;  // growth class 0..4
};

struct Amulet {
    std::string key;
    std::string name;  // translated
    std::vector<JewelEffect> effects;
    std::string_view icon;
    uint32_t rarity = 0;
    uint32_t tier = 0;
    uint32_t rank = 1;
    friend bool operator==(const Amulet&, const Amulet&) = default;
};

inline constexpr size_t amulet_count = 17;
[[nodiscard]] std::span<const AmuletDef, amulet_count> amulet_table();

[[nodiscard]] Amulet amulet_from_row(const AmuletDef& row, const content::Translate& translate);
[[nodiscard]] Amulet legendary_amulet_for_ability(const content::AbilityDef& ability, const content::Translate& translate);

// 3 − 2 × (1 − t / 2)^(rank − 1), t by growth class: 0.6, 0.5, 0.35, 0.25, 0.2.
[[nodiscard]] float amulet_rank_factor(uint32_t tier, uint32_t rank);

[[nodiscard]] std::vector<std::string> amulet_effect_lines(const Amulet& a, const content::Translate& translate);
[[nodiscard]] std::vector<std::string> amulet_next_rank_lines(const Amulet& a, const content::Translate& translate);
// Each line with its changed numbers shown as "old » new".
[[nodiscard]] std::vector<std::string> amulet_rank_up_lines(const Amulet& a, const content::Translate& translate);

// What the held jewelry grants together.
struct JewelryBuild {
    std::vector<StatBonusEffect> stats;  // one entry per stat kind, first-seen order
    std::vector<SpellModifier> modifiers;
    std::vector<LegendaryEffect> legendaries;
    std::vector<std::string> legendary_sources;
};

void jewelry_build_add(JewelryBuild& build, const JewelEffect& effect, std::string_view source);

// The factors the modifiers give one ability.
[[nodiscard]] content::AbilityJewelryFactors apply_jewelry_to_instance(std::span<const SpellModifier> modifiers,
                                                                       const content::AbilityDef& ability);

}  // namespace tessmar::rogue::jewelry

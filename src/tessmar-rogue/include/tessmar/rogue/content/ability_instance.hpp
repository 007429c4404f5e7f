#pragma once
// One learned ability of a run, and the rules that size the next level-up step on it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/content/abilities.hpp"

namespace tessmar::rogue::content {

// The instance's multipliers from the hero's jewelry.
struct AbilityJewelryFactors {
    float power = 1;
    float cooldown = 1;
    uint32_t extra_targets = 0;
    float area = 1;
    float duration = 1;
    float health_share = 0;  // share of maximum health added to each hit
    float effect = 1;        // strength of root, stun, shield, empower, haste and weaken
};

struct AbilityInstance {
    const AbilityDef* def = nullptr;
    uint32_t rank = 1;
    float timer = 0.5f;  // seconds until the next cast
    float power = 1;
    float cooldown = 1;
    uint32_t extra_targets = 0;
    float area = 1;
    float duration = 1;
    float rate = 1;  // how fast a special ability's own upkeep runs
    std::array<uint32_t, upgrade_dim_count> upgrades{};
    AbilityJewelryFactors jewelry;
};

// A fresh instance of a row: rank 1, neutral multipliers, first cast after 0.5 s.
[[nodiscard]] AbilityInstance fresh_ability_instance(const AbilityDef& def);

// Builds fresh instances for ability keys (each must name a row).
void ability_instances_from_keys(std::span<const std::string_view> keys, std::vector<AbilityInstance>& out);

// Builds fresh instances for (key, tag) entries; their first cast comes after 1.5 s.
template <typename Tag>
void ability_instances_from_keyed_list(std::span<const std::pair<std::string_view, Tag>> entries,
                                       std::vector<std::pair<AbilityInstance, Tag>>& out) {
    for (const auto& [key, tag] : entries) {
        AbilityInstance inst = fresh_ability_instance(ability_by_name(key));
        inst.timer = 1.5f;
        out.emplace_back(inst, tag);
    }
}

// Cast numbers as the rules use them: the factor 1.4 applies to every cooldown and duration.
[[nodiscard]] float effective_cooldown(const AbilityInstance& inst, float run_cooldown_factor);
[[nodiscard]] float effective_cooldown_unfloored(const AbilityInstance& inst, float run_cooldown_factor);
[[nodiscard]] float effective_duration(const AbilityInstance& inst);

// The size of the next step of one dimension at a rarity 0..4 (a larger rarity is a fault).
[[nodiscard]] float upgrade_step_value(const AbilityInstance& inst, UpgradeDim dim, uint32_t rarity);

// What the offer builder knows while it collects the open dimensions of one ability.
struct UpgradeContext {
    const AbilityInstance* instance = nullptr;
    float run_cooldown_factor = 1;
    bool allow_targets = true;
    uint32_t rarity = 0;
    // For a special row: whether its own rule reports a cooldown still above its floor.
    bool special_cooldown_open = true;
};

// Walks the row's dims from `cursor` and answers the next dimension that can still be
// upgraded, or `no_upgrade_dim` when the list runs out.
[[nodiscard]] uint8_t next_upgrade_dimension(size_t& cursor, const UpgradeContext& ctx);

// The text of a power rank bonus ("+18% damage", "+9% healing", "+x% absorb").
[[nodiscard]] std::string rank_bonus_text(const AbilityDef& def, float step, const Translate& translate);

// Applies the n-th rank bonus (0..5) to an instance and answers the bonus text ("" for n = 0).
[[nodiscard]] std::string rank_up_ability(AbilityInstance& inst, uint32_t n, const Translate& translate);

}  // namespace tessmar::rogue::content

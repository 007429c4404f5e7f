#include "tessmar/rogue/jewelry/amulets.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "jewelry/amulet_rows.hpp"
#include "tessmar/rogue/jewelry/change_line.hpp"

namespace tessmar::rogue::jewelry {
namespace {

constexpr std::array<float, 5> growth_rates{0.6f, 0.5f, 0.35f, 0.25f, 0.2f};
constexpr float cooldown_factor_floor = 0.4f;

bool targets(const SpellModifier& m, const content::AbilityDef& ability) {
    return !m.ability || *m.ability == ability.key;
}

}  // namespace

std::span<const AmuletDef, amulet_count> amulet_table() { return amulet_rows::rows; }

Amulet amulet_from_row(const AmuletDef& row, const content::Translate& translate) {
    return {.key = std::string(row.key),
            .name = content::translated_or(translate, fmt::format("amulet.{}", row.key), row.name),
            .effects = {row.effects.begin(), row.effects.end()},
            .icon = row.icon,
            .rarity = row.rarity,
            .tier = row.tier,
            .rank = 1};
}

float amulet_rank_factor(uint32_t tier, uint32_t rank) {
    const float t = growth_rates[std::min<size_t>(tier, growth_rates.size() - 1)];
    const float n = static_cast<float>(rank > 0 ? rank - 1 : 0);
    return 3 - 2 * std::pow(1 - t / 2, n);
}

std::vector<std::string> amulet_effect_lines(const Amulet& a, const content::Translate& translate) {
    return jewel_effect_lines(jewel_effects_scaled(a.effects, amulet_rank_factor(a.tier, a.rank)), translate);
}

std::vector<std::string> amulet_next_rank_lines(const Amulet& a, const content::Translate& translate) {
    return jewel_effect_lines(jewel_effects_scaled(a.effects, amulet_rank_factor(a.tier, a.rank + 1)), translate);
}

std::vector<std::string> amulet_rank_up_lines(const Amulet& a, const content::Translate& translate) {
    const std::vector<std::string> now = amulet_effect_lines(a, translate);
    const std::vector<std::string> next = amulet_next_rank_lines(a, translate);
    std::vector<std::string> out;
    for (size_t i = 0; i < now.size(); ++i) out.push_back(jewelry_change_line(now[i], next[i]));
    return out;
}

void jewelry_build_add(JewelryBuild& build, const JewelEffect& effect, std::string_view source) {
    if (const auto* b = std::get_if<StatBonusEffect>(&effect)) {
        const auto it = std::ranges::find(build.stats, b->stat, &StatBonusEffect::stat);
        if (it != build.stats.end()) {
            it->value += b->value;
        } else {
            build.stats.push_back(*b);
        }
    } else if (const auto* m = std::get_if<SpellModifier>(&effect)) {
        build.modifiers.push_back(*m);
    } else {
        build.legendaries.push_back(std::get<LegendaryEffect>(effect));
        build.legendary_sources.emplace_back(source);
    }
}

content::AbilityJewelryFactors apply_jewelry_to_instance(std::span<const SpellModifier> modifiers,
                                                         const content::AbilityDef& ability) {
    std::array<float, 7> sums{};
    for (const SpellModifier& m : modifiers) {
        if (targets(m, ability)) sums[static_cast<size_t>(m.dim)] += m.value;
    }
    const float cooldown = 1 - sums[1];
    const float extra = std::round(sums[2]);
    return {.power = 1 + sums[0],
            .cooldown = cooldown > cooldown_factor_floor ? cooldown : cooldown_factor_floor,
            .extra_targets = !(extra > 0) ? 0u : extra >= 4294967296.0f ? UINT32_MAX : static_cast<uint32_t>(extra),
            .area = 1 + sums[3],
            .duration = 1 + sums[4],
            .health_share = sums[5],
            .effect = 1 + sums[6]};
}

}  // namespace tessmar::rogue::jewelry

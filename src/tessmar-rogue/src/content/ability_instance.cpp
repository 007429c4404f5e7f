#include "tessmar/rogue/content/ability_instance.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace tessmar::rogue::content {
namespace {

void check_rarity(uint32_t rarity) {
    if (rarity >= rarity_count) {
        std::fprintf(stderr, "card rarity %u is beyond the last rarity %zu\n", rarity, rarity_count - 1);
        std::abort();
    }
}

uint32_t targets_cap(const AbilityDef& def) {
    if (def.kind != AbilityKind::special) return 12;
    const std::string_view k = def.key;
    return (k == "faerie_fire" || k == "seal_fate" || k == "soul_fire" || k == "lightwell") ? 2 : 0;
}

// Fills {p} with a number shown with no decimals.
std::string fill_percent(std::string text, float p) {
    const std::string value = fmt::format("{:.0f}", static_cast<double>(p));
    const size_t at = text.find("{p}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

AbilityInstance fresh_ability_instance(const AbilityDef& def) {
    AbilityInstance inst;
    inst.def = &def;
    return inst;
}

void ability_instances_from_keys(std::span<const std::string_view> keys, std::vector<AbilityInstance>& out) {
    for (std::string_view key : keys) out.push_back(fresh_ability_instance(ability_by_name(key)));
}

float effective_cooldown_unfloored(const AbilityInstance& inst, float run_cooldown_factor) {
    return inst.def->cooldown * 1.4f * inst.cooldown * inst.jewelry.cooldown * run_cooldown_factor;
}

float effective_cooldown(const AbilityInstance& inst, float run_cooldown_factor) {
    return std::max(effective_cooldown_unfloored(inst, run_cooldown_factor), 0.25f);
}

float effective_duration(const AbilityInstance& inst) {
    return inst.def->duration * 1.4f * inst.duration * inst.jewelry.duration;
}

float upgrade_step_value(const AbilityInstance& inst, UpgradeDim dim, uint32_t rarity) {
    check_rarity(rarity);
    const auto count = [&](UpgradeDim d) { return static_cast<float>(inst.upgrades[static_cast<size_t>(d)]); };
    switch (dim) {
        case UpgradeDim::power:
            return power_step[rarity] / (0.5f * count(UpgradeDim::power) + 1);
        case UpgradeDim::cooldown:
            return std::max((inst.cooldown - 0.2f) / 0.8f, 0.0f) * cooldown_step[rarity];
        case UpgradeDim::targets: {
            const uint32_t cap = targets_cap(*inst.def);
            const uint32_t room = cap > inst.extra_targets ? cap - inst.extra_targets : 0;
            return static_cast<float>(std::min(room, targets_step[rarity]));
        }
        case UpgradeDim::area:
            return std::max((5 - inst.area) * 0.25f, 0.0f) * area_step[rarity];
        case UpgradeDim::duration:
            return std::max((6 - inst.duration) / 5, 0.0f) * duration_step[rarity];
    }
    return 0;
}

uint8_t next_upgrade_dimension(size_t& cursor, const UpgradeContext& ctx) {
    const AbilityInstance& inst = *ctx.instance;
    const AbilityDef& def = *inst.def;
    while (cursor < def.dims.size()) {
        const UpgradeDim d = def.dims[cursor++];
        if (!upgrade_dimension_applies(def, d)) continue;
        if ((d == UpgradeDim::cooldown || d == UpgradeDim::duration) && def.kind == AbilityKind::self &&
            is_buff_effect(def.effect) &&
            effective_duration(inst) >=
                std::max(effective_cooldown_unfloored(inst, ctx.run_cooldown_factor), 0.25f)) {
            continue;
        }
        if (d == UpgradeDim::targets && !ctx.allow_targets) continue;
        if (d == UpgradeDim::cooldown && def.kind == AbilityKind::special && !ctx.special_cooldown_open) continue;
        if (upgrade_step_value(inst, d, ctx.rarity) < 0.005f) continue;
        return static_cast<uint8_t>(d);
    }
    return no_upgrade_dim;
}

std::string rank_bonus_text(const AbilityDef& def, float step, const Translate& translate) {
    std::string_view templ = "+{p}% damage";
    float p = step * 100;
    if (def.kind == AbilityKind::self && (def.effect == EffectKind::heal || def.effect == EffectKind::shield)) {
        templ = def.effect == EffectKind::heal ? "+{p}% healing" : "+{p}% absorb";
        p = (std::sqrt(1 + step) - 1) * 100;
    }
    return fill_percent(translated_or(translate, templ, templ), p);
}

std::string rank_up_ability(AbilityInstance& inst, uint32_t n, const Translate& translate) {
    if (n == 0) return {};
    if (n > rarity_count) {
        std::fprintf(stderr, "rank bonus %u is beyond the last bonus %zu\n", n, rarity_count);
        std::abort();
    }
    const size_t col = n - 1;
    if (ability_deals_power(*inst.def)) {
        inst.power *= 1 + power_step[col];
        return rank_bonus_text(*inst.def, power_step[col], translate);
    }
    inst.cooldown *= 1 - cooldown_step[col];
    return fill_percent(translated_or(translate, "-{p}% cooldown", "-{p}% cooldown"), cooldown_step[col] * 100);
}

}  // namespace tessmar::rogue::content

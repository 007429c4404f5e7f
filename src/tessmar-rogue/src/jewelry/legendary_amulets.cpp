// The legendary amulet of each ability: effects chosen by the ability's kind.

#include <array>
#include <fmt/format.h>

#include "tessmar/rogue/jewelry/amulets.hpp"

namespace tessmar::rogue::jewelry {
namespace {

using content::AbilityDef;
using content::AbilityKind;
using content::EffectKind;

struct LegendaryLook {
    std::string_view name;
    std::string_view icon;
};

// By ability kind 0..11.
constexpr std::array<LegendaryLook, 12> looks{{
    {"Eye of the Splitting Sky", "INV_Jewelry_Necklace_16"},
    {"Stormcaller's Amulet", "INV_Jewelry_Necklace_AhnQiraj_02"},
    {"Heart of the Earthshaker", "INV_Jewelry_Necklace_AhnQiraj_03"},
    {"Amulet of the Inferno", "INV_Jewelry_Necklace_AhnQiraj_04"},
    {"Talisman of the Tempest", "INV_Jewelry_Necklace_30Naxxramas"},
    {"Medallion of the Bladestorm", "INV_Jewelry_Necklace_18"},
    {"Pendant of the Plague", "INV_Jewelry_Necklace_28Naxxramas"},
    {"The Reaper's Amulet", "INV_Jewelry_Necklace_27Naxxramas"},
    {"Breath of the Black Dragon", "INV_Jewelry_Necklace_19"},
    {"The Eternal Talisman", "INV_Jewelry_Necklace_21"},
    {"Amulet of the Ancients", "INV_Jewelry_Necklace_23"},
    {"Charm of the Fated Hour", "INV_Jewelry_Necklace_21"},
}};

constexpr uint32_t legendary_rarity = 4;
constexpr uint32_t legendary_tier = 4;
constexpr int32_t effect_stun = 3;

// The effects of one ability's amulet, in the order they are added.
struct EffectList {
    std::string_view key;
    std::vector<JewelEffect> effects;

    void mod(ModifierDim dim, float value) { effects.emplace_back(SpellModifier{key, value, dim}); }
    void add(LegendaryEffect e) { effects.emplace_back(e); }
    LegendaryTrigger hits() const { return {0, key}; }
};

bool is_one_of(std::string_view key, std::initializer_list<std::string_view> keys) {
    for (std::string_view k : keys) {
        if (k == key) return true;
    }
    return false;
}

void self_effects(EffectList& l, const AbilityDef& a) {
    const EffectKind e = a.effect;
    const auto ev = static_cast<uint32_t>(e);
    const float d = a.duration, c = a.cooldown;
    const bool lasting = ev > 12 || !(e == EffectKind::empower || e == EffectKind::haste || e == EffectKind::thorns) || d < c;
    const bool heal = e == EffectKind::heal, shield = e == EffectKind::shield, thorns = e == EffectKind::thorns;
    if (d > 0 && !heal && !shield && lasting) l.mod(ModifierDim::duration, 1.0f);
    if (heal || shield || thorns) l.mod(ModifierDim::power, 0.6f);
    if (lasting) l.mod(ModifierDim::cooldown, 0.35f);
    if (is_one_of(l.key, {"ice_barrier", "battle_shout", "slice_and_dice", "adrenaline_rush"})) {
        l.mod(ModifierDim::effect, 1.0f);
    }
    const bool holy = a.school == content::School::holy;
    const LegendaryEffect explode_during{
        .kind = 12, .frac = 0.2f, .radius = 7, .spell_id = static_cast<int32_t>(a.spell), .rate_cap = 2};
    if (heal && d > 0) {
        l.add({.kind = 15, .flag = 14, .dur = d, .p = 0.05f, .trigger = {7, l.key}});
    } else if (heal) {
        l.add({.kind = 18, .frac = 0.4f, .trigger = {7, l.key}});
    } else if (shield) {
        const int32_t burst = a.school == content::School::frost ? 122 : holy ? 15237 : 1449;
        l.add({.kind = 3, .frac = 0.5f, .radius = 10, .spell_id = burst, .trigger = {10, {}}});
    } else if (e == EffectKind::immunity && holy) {
        l.add(explode_during);
    }
    if (thorns && holy) l.add(explode_during);
    if (thorns && d >= c) l.add({.kind = 8, .chance = 0.25f, .effect = effect_stun, .s = 1.5f, .trigger = {8, {}}});
}

void special_effects(EffectList& l, const AbilityDef& a) {
    l.mod(ModifierDim::power, 0.6f);
    if (a.dims.contains(content::UpgradeDim::area)) l.mod(ModifierDim::area, 0.4f);
    if (l.key == "bloodrage" || l.key == "redemption") l.mod(ModifierDim::effect, 0.5f);
    if (l.key == "seal_fate" || l.key == "soul_fire") l.mod(ModifierDim::effect, 1.0f);
    if (l.key == "lightwell") l.add({.kind = 6, .n = 3, .frac = 0.3f, .trigger = l.hits()});
    if (is_one_of(l.key, {"polymorph", "faerie_fire", "call_of_flame"})) l.add({.kind = 13, .frac = 0.5f, .spell = l.key});
}

std::vector<JewelEffect> legendary_effects(const AbilityDef& a) {
    EffectList l{a.key, {}};
    const bool has_targets = a.targets > 0;
    switch (a.kind) {
        case AbilityKind::missiles:
            if (has_targets) l.mod(ModifierDim::targets, 4);
            l.mod(ModifierDim::power, 0.2f);
            l.add({.kind = 7, .frac = 1.0f, .chance = 0.3f, .trigger = l.hits()});
            break;
        case AbilityKind::nova:
            l.mod(ModifierDim::area, 0.6f);
            l.mod(ModifierDim::power, 0.35f);
            l.add({.kind = 8, .chance = 1.0f, .effect = effect_stun, .s = 1.5f, .trigger = l.hits()});
            if (a.effect == EffectKind::weaken) l.mod(ModifierDim::effect, 0.35f);
            break;
        case AbilityKind::ground:
            l.mod(ModifierDim::area, 0.5f);
            l.mod(ModifierDim::duration, 1.0f);
            l.mod(ModifierDim::power, 0.5f);
            l.add({.kind = 11, .frac = 0.3f, .radius = 7, .spell = l.key, .spell_id = 11113, .rate_cap = 2});
            break;
        case AbilityKind::chain:
            if (has_targets) l.mod(ModifierDim::targets, 4);
            l.mod(ModifierDim::power, 0.2f);
            l.add({.kind = 23});
            break;
        case AbilityKind::strike:
            if (has_targets) l.mod(ModifierDim::targets, 4);
            l.mod(ModifierDim::power, 0.5f);
            if (a.effect == EffectKind::stun || a.effect == EffectKind::shield) {
                l.mod(ModifierDim::effect, 1.0f);
            } else if (l.key != "shred") {
                l.add({.kind = 9, .frac = 0.8f, .dur = 6, .spell_id = 12721, .trigger = l.hits()});
            }
            if (l.key == "bloodthirst") l.add({.kind = 18, .frac = 0.3f, .trigger = {1, l.key}});
            if (l.key == "shred") l.add({.kind = 6, .n = 2, .frac = 0.5f, .trigger = l.hits()});
            break;
        case AbilityKind::affliction:
            if (has_targets) l.mod(ModifierDim::targets, 3);
            l.mod(ModifierDim::power, 0.9f);
            l.add({.kind = 11, .flag = 1, .frac = 0.2f, .radius = 7, .spell = l.key,
                   .spell_id = static_cast<int32_t>(a.spell), .rate_cap = 2});
            break;
        case AbilityKind::execute:
            l.mod(ModifierDim::power, 0.45f);
            l.add({.kind = 10, .value = 0.5f, .spell = l.key});
            l.add({.kind = 4, .frac = 0.5f, .radius = 6, .trigger = l.hits()});
            break;
        case AbilityKind::cone:
            l.mod(ModifierDim::area, 0.6f);
            l.mod(ModifierDim::power, 0.3f);
            l.add({.kind = 9, .frac = 0.5f, .dur = 4, .spell_id = 12654, .trigger = l.hits()});
            break;
        case AbilityKind::self: self_effects(l, a); break;
        case AbilityKind::totem:
            l.mod(ModifierDim::duration, 1.0f);
            if (a.radius > 0) l.mod(ModifierDim::area, 0.5f);
            if (a.damage > 0) l.mod(ModifierDim::power, 0.5f);
            l.add({.kind = 22, .frac = 0.01f});
            break;
        case AbilityKind::special: special_effects(l, a); break;
        case AbilityKind::bolt:
        default:
            if (has_targets) l.mod(ModifierDim::targets, 1);
            l.mod(ModifierDim::power, 0.2f);
            l.add({.kind = 6, .n = 2, .frac = 0.3f, .trigger = l.hits()});
            break;
    }
    return std::move(l.effects);
}

}  // namespace

Amulet legendary_amulet_for_ability(const AbilityDef& ability, const content::Translate& translate) {
    const auto kind = static_cast<size_t>(ability.kind);
    const LegendaryLook& look = looks[kind < looks.size() ? kind : 0];
    std::string part;
    if (ability.key == "rejuvenation") {
        part = content::translated_or(translate, "Vampiric Rejuvenation", "Vampiric Rejuvenation");
    } else if (ability.key == "renew") {
        part = content::translated_or(translate, "Vampiric Renew", "Vampiric Renew");
    } else {
        part = content::ability_display_name(ability, translate);
    }
    return {.key = fmt::format("legendary:{}", ability.key),
            .name = fmt::format("{}: {}", content::translated_or(translate, look.name, look.name), part),
            .effects = legendary_effects(ability),
            .icon = look.icon,
            .rarity = legendary_rarity,
            .tier = legendary_tier,
            .rank = 1};
}

}  // namespace tessmar::rogue::jewelry

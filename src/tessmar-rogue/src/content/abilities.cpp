#include "tessmar/rogue/content/abilities.hpp"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace tessmar::rogue::content {
namespace {

UpgradeDim dim_of_letter(char c) {
    switch (c) {
        case 'p': return UpgradeDim::power;
        case 'c': return UpgradeDim::cooldown;
        case 't': return UpgradeDim::targets;
        case 'a': return UpgradeDim::area;
        case 'd': return UpgradeDim::duration;
        default: break;
    }
    std::fprintf(stderr, "ability dims letter '%c' names no upgrade dimension\n", c);
    std::abort();
}

}  // namespace

bool is_buff_effect(EffectKind e) {
    return e == EffectKind::empower || e == EffectKind::haste || e == EffectKind::thorns;
}

UpgradeDim DimList::operator[](size_t i) const { return dim_of_letter(letters.at(i)); }

bool DimList::contains(UpgradeDim d) const {
    for (char c : letters) {
        if (dim_of_letter(c) == d) return true;
    }
    return false;
}

const AbilityDef* find_ability(std::string_view key) {
    for (const AbilityDef& def : ability_table()) {
        if (def.key == key) return &def;
    }
    return nullptr;
}

const AbilityDef& ability_by_name(std::string_view key) {
    if (const AbilityDef* def = find_ability(key)) return *def;
    std::fprintf(stderr, "%s\n", fmt::format("no ability {}", key).c_str());
    std::abort();
}

std::string ability_display_name(const AbilityDef& def, const Translate& translate) {
    return translated_or(translate, fmt::format("ability.{}.name", def.key), def.name);
}

float ability_min_cooldown(std::string_view key) {
    struct Row {
        std::string_view key;
        float seconds;
    };
    static constexpr Row rows[] = {{"hunters_mark", 2}, {"bloodrage", 8}, {"seal_fate", 2}, {"soul_fire", 3},
                                   {"lightwell", 6},    {"polymorph", 3}, {"call_of_flame", 1.5f}};
    for (const Row& r : rows) {
        if (r.key == key) return r.seconds;
    }
    return 0;
}

bool ability_deals_power(const AbilityDef& def) {
    if (def.kind == AbilityKind::special) return def.dims.contains(UpgradeDim::power);
    if (def.kind == AbilityKind::self) {
        return def.effect == EffectKind::heal || def.effect == EffectKind::shield ||
               def.effect == EffectKind::thorns;
    }
    return def.damage > 0;
}

bool upgrade_dimension_applies(const AbilityDef& def, UpgradeDim dim) {
    using K = AbilityKind;
    if (def.kind == K::special) {
        if (!def.dims.contains(dim)) return false;
        return dim != UpgradeDim::targets || def.targets > 0;
    }
    const bool self_buff = def.kind == K::self && is_buff_effect(def.effect);
    switch (dim) {
        case UpgradeDim::power:
            return ability_deals_power(def);
        case UpgradeDim::cooldown:
            return !self_buff || def.duration < def.cooldown;
        case UpgradeDim::targets:
            if (def.targets == 0) return false;
            switch (def.kind) {
                case K::bolt: case K::missiles: case K::chain: case K::strike: case K::affliction:
                case K::execute:
                    return true;
                case K::totem:
                    return def.radius == 0;
                default:
                    return false;
            }
        case UpgradeDim::area:
            switch (def.kind) {
                case K::nova: case K::ground: case K::chain: case K::cone:
                    return true;
                case K::totem:
                    return def.radius > 0;
                default:
                    return false;
            }
        case UpgradeDim::duration:
            switch (def.kind) {
                case K::ground: case K::affliction: case K::totem:
                    return true;
                case K::self:
                    if (def.duration <= 0) return false;
                    if (def.effect == EffectKind::heal || def.effect == EffectKind::shield) return false;
                    return !self_buff || def.duration < def.cooldown;
                default:
                    return false;
            }
    }
    return false;
}

}  // namespace tessmar::rogue::content

#include "tessmar/rogue/jewelry/jewel_effects.hpp"

#include <cmath>
#include <fmt/format.h>

#include "jewelry/number_text.hpp"
#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::jewelry {
namespace {

using content::AbilityKind;
using content::EffectKind;

// What a modifier's target decides about its texts.
struct Target {
    const content::AbilityDef* def = nullptr;  // none: all spells
    bool self_with(EffectKind e) const { return def && def->kind == AbilityKind::self && def->effect == e; }
    bool effect_is(EffectKind e) const { return def && def->effect == e; }
    bool special() const { return def && def->kind == AbilityKind::special; }
};

Target target_of(const SpellModifier& m) {
    return {m.ability ? &content::ability_by_name(*m.ability) : nullptr};
}

// The percent a power modifier adds to healing or absorb: the square root spreads it over both.
double root_share(float value) { return (std::sqrt(1.0 + static_cast<double>(value)) - 1) * 100; }

std::string modifier_sentence(const SpellModifier& m, const content::Translate& t) {
    const Target target = target_of(m);
    const std::string who = m.ability ? spell_who_phrase(m.ability, t) : "your spells";
    const std::string v = percent_sentence_text(static_cast<double>(m.value) * 100);
    const auto fill = [&](std::string_view english, std::string_view who_text, std::string_view name,
                          const std::string& value) {
        return fill_placeholder(translated_filled(t, english, "who", who_text), name, value);
    };
    const std::string capital = capitalize_first(who);
    switch (m.dim) {
        case ModifierDim::power:
            if (target.self_with(EffectKind::heal)) {
                return fill("Increases the healing of {who} by {g}.", who, "g", percent_sentence_text(root_share(m.value)));
            }
            if (target.self_with(EffectKind::shield)) {
                return fill("Increases the absorb of {who} by {g}.", who, "g", percent_sentence_text(root_share(m.value)));
            }
            return fill("Increases the damage of {who} by {v}.", who, "v", v);
        case ModifierDim::cooldown: return fill("Reduces the cooldown of {who} by {v}.", who, "v", v);
        case ModifierDim::targets: {
            const uint32_t n = count_from(m.value);
            const bool one = n == 1;
            std::string_view english = m.ability ? (one ? "{who} strikes 1 more target." : "{who} strikes {n} more targets.")
                                                 : (one ? "{who} strike 1 more target." : "{who} strike {n} more targets.");
            return fill(english, capital, "n", fmt::format("{}", n));
        }
        case ModifierDim::area: return fill("Increases the area of {who} by {v}.", who, "v", v);
        case ModifierDim::duration: return fill("Increases the duration of {who} by {v}.", who, "v", v);
        case ModifierDim::health_damage:
            return fill(m.ability ? "{who} deals an extra {v} of your maximum health."
                                  : "{who} deal an extra {v} of your maximum health.",
                        capital, "v", v);
        case ModifierDim::effect:
            if (target.special()) return fill("{who} procs {v} more often.", capital, "v", v);
            if (target.effect_is(EffectKind::stun)) return fill("Increases the stun duration of {who} by {v}.", who, "v", v);
            if (target.effect_is(EffectKind::shield)) return fill("Increases the absorb of {who} by {g}.", who, "g", v);
            if (target.effect_is(EffectKind::weaken)) {
                return fill("Increases how much {who} weakens enemies by {v}.", who, "v", v);
            }
            return fill("Increases the strength of {who} by {v}.", who, "v", v);
    }
    return {};
}

std::string modifier_line(const SpellModifier& m, const content::Translate& t) {
    const Target target = target_of(m);
    const std::string who = spell_who_phrase(m.ability, t);
    const std::string v = percent_line_text(static_cast<double>(m.value) * 100);
    const auto fill = [&](std::string_view english, std::string_view name, const std::string& value) {
        return fill_placeholder(translated_filled(t, english, "who", who), name, value);
    };
    switch (m.dim) {
        case ModifierDim::power:
            if (target.self_with(EffectKind::heal)) return fill("{who}: +{g} healing", "g", percent_line_text(root_share(m.value)));
            if (target.self_with(EffectKind::shield)) return fill("{who}: +{g} absorb", "g", percent_line_text(root_share(m.value)));
            return fill("{who}: +{v} damage", "v", v);
        case ModifierDim::cooldown: return fill("{who}: -{v} cooldown", "v", v);
        case ModifierDim::targets: {
            const uint32_t n = count_from(m.value);
            return fill(n == 1 ? "{who}: +{n} target" : "{who}: +{n} targets", "n", fmt::format("{}", n));
        }
        case ModifierDim::area: return fill("{who}: +{v} area", "v", v);
        case ModifierDim::duration: return fill("{who}: +{v} duration", "v", v);
        case ModifierDim::health_damage: return fill("{who}: +{v} of max health as damage", "v", v);
        case ModifierDim::effect:
            if (target.special()) return fill("{who}: +{v} proc rate", "v", v);
            if (target.effect_is(EffectKind::stun)) return fill("{who}: +{v} stun duration", "v", v);
            if (target.effect_is(EffectKind::shield)) return fill("{who}: +{g} absorb", "g", v);
            if (target.effect_is(EffectKind::weaken)) return fill("{who}: +{v} weakening", "v", v);
            return fill("{who}: +{v} strength", "v", v);
    }
    return {};
}

std::string effect_text(const JewelEffect& effect, const content::Translate& t, bool sentence) {
    if (const auto* b = std::get_if<StatBonusEffect>(&effect)) {
        return sentence ? stat_bonus_sentence(b->stat, b->value, t) : stat_bonus_line(b->stat, b->value, t);
    }
    if (const auto* m = std::get_if<SpellModifier>(&effect)) return sentence ? modifier_sentence(*m, t) : modifier_line(*m, t);
    std::string line = legendary_effect_line(std::get<LegendaryEffect>(effect), t);
    return sentence ? line + "." : line;
}

}  // namespace

std::vector<std::string> jewel_effect_sentences(const std::vector<JewelEffect>& effects, const content::Translate& translate) {
    std::vector<std::string> out;
    for (const JewelEffect& e : effects) out.push_back(effect_text(e, translate, true));
    return out;
}

std::vector<std::string> jewel_effect_lines(const std::vector<JewelEffect>& effects, const content::Translate& translate) {
    std::vector<std::string> out;
    for (const JewelEffect& e : effects) out.push_back(effect_text(e, translate, false));
    return out;
}

std::vector<JewelEffect> jewel_effects_scaled(const std::vector<JewelEffect>& effects, float factor) {
    std::vector<JewelEffect> out;
    out.reserve(effects.size());
    for (const JewelEffect& e : effects) {
        if (const auto* b = std::get_if<StatBonusEffect>(&e)) {
            out.emplace_back(StatBonusEffect{b->stat, b->value * factor});
        } else if (const auto* m = std::get_if<SpellModifier>(&e)) {
            SpellModifier scaled = *m;
            scaled.value = m->value * factor;
            if (m->dim == ModifierDim::cooldown) scaled.value = std::min(scaled.value, 0.5f);
            if (m->dim == ModifierDim::targets) scaled.value = std::floor(scaled.value + 0.0001f);
            out.emplace_back(scaled);
        } else {
            out.emplace_back(legendary_effect_scaled(std::get<LegendaryEffect>(e), factor));
        }
    }
    return out;
}

}  // namespace tessmar::rogue::jewelry

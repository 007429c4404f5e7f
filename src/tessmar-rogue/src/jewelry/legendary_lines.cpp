// The line of each legendary effect kind.

#include <algorithm>
#include <fmt/format.h>

#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/jewelry/jewel_effects.hpp"
#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::jewelry {
namespace {

constexpr std::string_view hidden_power = "A hidden power";

// A line template being filled.
struct Line {
    std::string text;
    Line& set(std::string_view name, std::string_view value) {
        text = fill_placeholder(std::move(text), name, value);
        return *this;
    }
};

std::string pct(float v) { return fmt::format("{:.0f}%", static_cast<double>(v) * 100); }
std::string whole(float v) { return fmt::format("{:.0f}", v); }
std::string tenths(float v) { return fmt::format("{:.1f}", v); }

Line line(const content::Translate& translate, std::string_view english) {
    return {content::translated_or(translate, english, english)};
}

std::string ability_name_by_spell(int32_t spell, const content::Translate& translate) {
    for (const content::AbilityDef& def : content::ability_table()) {
        if (static_cast<int64_t>(def.spell) == spell) return content::ability_display_name(def, translate);
    }
    return "?";
}

std::optional<std::string> filled_line(const LegendaryEffect& e, const content::Translate& t) {
    const auto hits = [&] { return spell_hits_phrase(e.trigger, t); };
    const auto spell = [&](SpellRef ref) { return spell_who_phrase(ref, t); };
    switch (e.kind) {
        case 3:
            if (e.trigger.kind != 10) return std::nullopt;
            return line(t, "A broken shield bursts for {frac} of what it absorbed on enemies within {radius} yd")
                .set("frac", pct(e.frac))
                .set("radius", whole(e.radius))
                .text;
        case 4:
            return line(t, "{hits} splash {frac} on enemies within {radius} yd")
                .set("hits", hits())
                .set("frac", pct(e.frac))
                .set("radius", whole(e.radius))
                .text;
        case 6:
            if (e.n == 1) return line(t, "{hits} leap to 1 more enemy for {frac}").set("hits", hits()).set("frac", pct(e.frac)).text;
            return line(t, "{hits} leap to {n} more enemies for {frac}")
                .set("hits", hits())
                .set("n", fmt::format("{}", e.n))
                .set("frac", pct(e.frac))
                .text;
        case 7:
            return line(t, "{chance} chance for {hits} to strike again for {frac}")
                .set("chance", pct(std::min(e.chance, 1.0f)))
                .set("hits", hits())
                .set("frac", pct(e.frac))
                .text;
        case 8:
            if (e.effect == 3 && e.trigger.kind == 8) {
                return line(t, "{chance} chance to stun a melee attacker for {s} sec")
                    .set("chance", pct(std::min(e.chance, 1.0f)))
                    .set("s", tenths(e.s))
                    .text;
            }
            if (e.effect == -1) {
                return line(t, "{hits} leave enemies taking {v} more damage for {s} sec")
                    .set("hits", hits())
                    .set("v", pct(e.s))
                    .set("s", whole(e.s2))
                    .text;
            }
            if (e.effect == 2) return line(t, "{hits} root for {s} sec").set("hits", hits()).set("s", tenths(e.s)).text;
            if (e.effect == 3) return line(t, "{hits} stun for {s} sec").set("hits", hits()).set("s", tenths(e.s)).text;
            return line(t, "{hits} hinder enemies").set("hits", hits()).text;
        case 9:
            return line(t, "{hits} burn and bleed for {frac} more over {dur} sec")
                .set("hits", hits())
                .set("frac", pct(e.frac))
                .set("dur", whole(e.dur))
                .text;
        case 10: return line(t, "A kill with {who} readies it again at once").set("who", spell(e.spell)).text;
        case 11:
            if (!e.spell) return line(t, "Enemies you kill explode for {frac} of their max health").set("frac", pct(e.frac)).text;
            if (e.flag != 0) {
                return line(t, "Enemies that die with {spell} on them explode for {frac} of their max health")
                    .set("spell", spell(e.spell))
                    .set("frac", pct(e.frac))
                    .text;
            }
            return line(t, "Enemies {spell} kills explode for {frac} of their max health")
                .set("spell", spell(e.spell))
                .set("frac", pct(e.frac))
                .text;
        case 12:
            return line(t, "Enemies you kill during {spell} explode for {frac} of their max health")
                .set("spell", ability_name_by_spell(e.spell_id, t))
                .set("frac", pct(e.frac))
                .text;
        case 13:
            if (!e.spell) return std::nullopt;
            return line(t, "{spell} explodes a second time for {frac} of its damage")
                .set("spell", spell(e.spell))
                .set("frac", pct(e.frac))
                .text;
        case 14:
            return line(t, "{who} leaps to {n} enemies when its victim dies")
                .set("who", spell(e.spell))
                .set("n", fmt::format("{}", e.n))
                .text;
        case 15:
            if (e.trigger.kind != 7 || e.flag != 14 || !e.trigger.spell) return std::nullopt;
            return line(t, "While {spell} heals you, {p} of the damage you deal heals you too")
                .set("spell", spell(e.trigger.spell))
                .set("p", pct(e.p))
                .text;
        case 18:
            if ((e.trigger.kind != 1 && e.trigger.kind != 7) || !e.trigger.spell) return std::nullopt;
            return line(t, "{spell} also shields you for {frac} of your max health")
                .set("spell", spell(e.trigger.spell))
                .set("frac", pct(e.frac))
                .text;
        case 19:
            return line(t, "A killing blow leaves you at {heal} health instead, once every {cd} sec")
                .set("heal", pct(e.heal))
                .set("cd", whole(e.cd))
                .text;
        case 22: return line(t, "Every totem pulse heals you {frac} of max health").set("frac", pct(e.frac)).text;
        case 23: return line(t, "Chains lose nothing on each jump").text;
        default: return std::nullopt;
    }
}

std::string rate_cap_suffix(const LegendaryEffect& e, std::string text, const content::Translate& translate) {
    const bool capped_kind = e.kind == 4 || e.kind == 11 || e.kind == 12;
    if (!capped_kind || e.rate_cap == 0) return text;
    return text + translated_filled(translate, ", at most {n} times a second", "n", fmt::format("{}", e.rate_cap));
}

}  // namespace

std::string legendary_effect_line(const LegendaryEffect& effect, const content::Translate& translate) {
    std::string text = filled_line(effect, translate).value_or(content::translated_or(translate, hidden_power, hidden_power));
    return rate_cap_suffix(effect, capitalize_first(text), translate);
}

LegendaryEffect legendary_effect_scaled(const LegendaryEffect& effect, float factor) {
    LegendaryEffect out = effect;
    out.frac *= factor;
    out.chance *= factor;
    out.heal *= factor;
    out.p *= factor;
    out.value *= factor;
    if (out.kind == 8 && out.effect == -1) out.s *= factor;  // the mark's share
    return out;
}

}  // namespace tessmar::rogue::jewelry

#include <cmath>

#include <fmt/format.h>

#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {
namespace {

AuraEntry entry(std::string name, std::string text, uint32_t spell) {
    AuraEntry e;
    e.name = std::move(name);
    e.tooltip = text;
    e.aura_text = std::move(text);
    e.spell = spell;
    return e;
}

std::string tr(const Run& run, std::string_view english) { return content::translated_or(run.translate, english, english); }

std::string replace_token(std::string text, std::string_view token, std::string_view value) {
    if (const size_t at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
    return text;
}

uint32_t shield_shown(float shield) {
    if (!(shield > 0)) return 0;
    return saturate_u32(std::round(static_cast<double>(shield)));
}

void immunity_entry(const Run& run, std::vector<AuraEntry>& out, const AbilitySlot& slot, uint32_t spell) {
    if (slot.def->effect != content::EffectKind::immunity) return;
    std::string name = content::ability_display_name(*slot.def, run.translate);
    std::string text = replace_token(tr(run, "{spell} can't protect you again until this wears off."), "{spell}", name);
    out.push_back(entry(std::move(name), std::move(text), spell));
}

}  // namespace

std::vector<AuraEntry> hero_aura_entries(const Run& run) {
    std::vector<AuraEntry> out;
    out.push_back(entry(tr(run, "Speed"), tr(run, "Movement speed increased by 60%."), 23451));
    out.push_back(entry(tr(run, "Berserking"), tr(run, "Damage increased by 50%."), 23505));
    for (const auto& [index, variant] : effect_aura_sources(run.effects)) {
        const std::string& source = run.effects[index].source;
        const uint32_t spell = talent_aura_spell(source, variant);
        switch (variant) {
            case AuraVariant::shield:
                out.push_back(entry(source, replace_token(tr(run, "Absorbs {n} damage."), "{n}",
                                                          fmt::format("{}", shield_shown(run.shield))),
                                    spell));
                break;
            case AuraVariant::lockout:
                out.push_back(entry(source,
                                    tr(run, "You were saved from death, and can't be again until this wears off."),
                                    spell));
                break;
            case AuraVariant::stacks:
                break;  // described by the jewelry texts
        }
    }
    for (const AbilitySlot& slot : run.slots) immunity_entry(run, out, slot, 25771);
    immunity_entry(run, out, run.racial, 6788);
    return out;
}

}  // namespace tessmar::rogue::game

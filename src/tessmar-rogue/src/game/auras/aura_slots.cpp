#include <algorithm>
#include <cmath>
#include <limits>

#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr float permanent = std::numeric_limits<float>::infinity();
constexpr uint32_t immunity_lockout_spell = 25771;
constexpr uint32_t racial_lockout_spell = 6788;

struct NamedAura {
    std::string_view source;
    AuraVariant variant;
    uint32_t spell;
};

constexpr NamedAura named_auras[] = {
    {"Fortified", AuraVariant::shield, 871},       {"Shield Mastery", AuraVariant::shield, 871},
    {"Last Stand", AuraVariant::shield, 2565},     {"Ardent Defender", AuraVariant::shield, 27778},
    {"Blessed Life", AuraVariant::shield, 27778},  {"Flurry", AuraVariant::stacks, 16280},
    {"Last Stand", AuraVariant::lockout, 12975},   {"Divine Intervention", AuraVariant::lockout, 19753},
    {"Cheat Death", AuraVariant::lockout, 5384},   {"Reincarnation", AuraVariant::lockout, 20608},
};

std::string_view source_name(const Run& run, size_t index) {
    return index < run.effects.size() ? std::string_view(run.effects[index].source) : std::string_view();
}

bool immunity_slot(const AbilitySlot& slot) { return slot.def->effect == content::EffectKind::immunity; }

void add_lockout(std::vector<Aura>& debuffs, const AbilitySlot& slot, uint32_t spell, float now) {
    if (!immunity_slot(slot)) return;
    const float c = slot.timer;
    if (c > 0.5f && std::isfinite(c)) debuffs.push_back({spell, now + c, 1});
}

uint32_t applications_word(const AuraSlots& slots, size_t w) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) {
        const auto& slot = slots[4 * w + k];
        if (!slot || slot->stacks == 0) continue;
        word |= (std::min(slot->stacks, 255u) - 1) << (8 * k);
    }
    return word;
}

}  // namespace

std::vector<std::pair<size_t, AuraVariant>> effect_aura_sources(const std::vector<HeroEffect>& effects) {
    std::vector<std::pair<size_t, AuraVariant>> out;
    const auto first = [&](auto pred) {
        const auto it = std::find_if(effects.begin(), effects.end(), pred);
        return it == effects.end() ? std::optional<size_t>() : std::optional<size_t>(it - effects.begin());
    };
    if (auto i = first([](const HeroEffect& e) { return e.kind == 18 || e.kind == 20; })) out.emplace_back(*i, AuraVariant::shield);
    if (auto i = first([](const HeroEffect& e) { return e.kind == 19; })) out.emplace_back(*i, AuraVariant::lockout);
    for (size_t i = 0; i < effects.size(); ++i) {
        if (effects[i].kind == 15) out.emplace_back(i, AuraVariant::stacks);
    }
    return out;
}

uint32_t talent_aura_spell(std::string_view source, AuraVariant variant) {
    for (const NamedAura& row : named_auras) {
        if (row.source == source && row.variant == variant) return row.spell;
    }
    switch (variant) {
        case AuraVariant::shield: return 27779;
        case AuraVariant::stacks: return 26635;
        case AuraVariant::lockout: return 25771;
    }
    return 0;
}

uint32_t aura_flags_word(const AuraSlots& slots, size_t group) {
    uint32_t word = 0;
    for (size_t k = 0; k < 8; ++k) {
        const size_t i = 8 * group + k;
        if (slots[i]) word |= (i < buff_slot_count ? 9u : 8u) << (4 * k);
    }
    return word;
}

void hero_aura_slots_sync(Run& run) {
    const float now = run.clock;
    std::vector<Aura> buffs;
    std::vector<Aura> debuffs;
    for (const HeroBuff& b : run.buffs) {
        if (b.ends_at > now) buffs.push_back({b.spell, b.ends_at, 1});
    }
    const bool ability_shield = std::any_of(run.buffs.begin(), run.buffs.end(),
                                            [&](const HeroBuff& b) { return b.kind == 7 && b.ends_at > now; });
    for (const auto& [index, variant] : effect_aura_sources(run.effects)) {
        const uint32_t spell = talent_aura_spell(source_name(run, index), variant);
        if (variant == AuraVariant::shield) {
            if (run.shield > 0 && !ability_shield) buffs.push_back({spell, permanent, 1});
        } else if (variant == AuraVariant::stacks) {
            const auto st = std::find_if(run.stacks.begin(), run.stacks.end(), [&](const EffectStack& s) {
                return s.effect == index && s.stacks != 0 && s.ends_at > now;
            });
            if (st != run.stacks.end()) buffs.push_back({spell, st->ends_at, st->stacks});
        } else if (run.cheat_death_lockout_until > now) {
            debuffs.push_back({spell, run.cheat_death_lockout_until, 1});
        }
    }
    for (const HeroEffect& e : run.effects) {
        if (e.kind == 25) buffs.push_back({e.word_a, permanent, 1});
    }
    for (const AbilitySlot& slot : run.slots) add_lockout(debuffs, slot, immunity_lockout_spell, now);
    add_lockout(debuffs, run.racial, racial_lockout_spell, now);

    AuraSlots slots{};
    for (size_t i = 0; i < std::min(buffs.size(), buff_slot_count); ++i) slots[i] = buffs[i];
    for (size_t j = 0; j < std::min(debuffs.size(), aura_slot_count - buff_slot_count); ++j) {
        slots[buff_slot_count + j] = debuffs[j];
    }

    const bool all = !run.aura_slots_written;
    const AuraSlots& prev = run.aura_slots;
    for (size_t i = 0; i < aura_slot_count; ++i) {
        const uint32_t value = slots[i] ? slots[i]->spell : 0;
        const uint32_t old = prev[i] ? prev[i]->spell : 0;
        if (all || value != old) set_hero_field(run, static_cast<uint16_t>(47 + i), value);
    }
    for (size_t g = 0; g < 6; ++g) {
        const uint32_t value = aura_flags_word(slots, g);
        if (all || value != aura_flags_word(prev, g)) set_hero_field(run, static_cast<uint16_t>(95 + g), value);
    }
    for (size_t w = 0; w < 12; ++w) {
        const uint32_t value = applications_word(slots, w);
        if (all || value != applications_word(prev, w)) set_hero_field(run, static_cast<uint16_t>(113 + w), value);
    }
    run.aura_slots = slots;
    run.aura_slots_written = true;
}

}  // namespace tessmar::rogue::game

#pragma once
// Combat and spell log messages: misses, executed effects, periodic ticks, shields,
// non-melee damage, resists, dispels, immunities, kills, chain targets and modifiers.

#include <cstdint>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct SpellLogMissTarget {
    Guid target = 0;
    uint8_t miss_info = 0;
};
struct Spelllogmiss {
    static constexpr uint16_t INDEX = message_index::Spelllogmiss;
    uint32_t spell = 0;
    Guid caster = 0;
    std::vector<SpellLogMissTarget> targets;
};

// One target record of an executed effect; `kind` 0..8 tells which fields it holds:
// 0 target/amount/power_type/multiplier, 1 target/amount/flag, 2 target/amount/power_type,
// 3 target/count, 4 item, 5 target/spell, 6 item, 7 target/item/second, 8 target.
struct SpellLogTarget {
    uint8_t kind = 8;
    Guid target = 0;
    uint32_t amount = 0, power_type = 0;
    float multiplier = 0;
    bool flag = false;
    uint32_t item = 0, spell = 0, count = 0, second = 0;
    friend bool operator==(const SpellLogTarget&, const SpellLogTarget&) = default;
};
struct SpellLogEffect {
    uint32_t effect = 0;
    std::vector<SpellLogTarget> targets;
};
struct Spelllogexecute {
    static constexpr uint16_t INDEX = message_index::Spelllogexecute;
    Guid caster = 0;
    uint32_t spell = 0;
    std::vector<SpellLogEffect> effects;
};

// kind: 0 damage (damage, school, absorbed, resisted), 1 heal (amount), 2 energize
// (power_type, amount), 3 mana leech (power_type, amount, multiplier).
struct PeriodicAuraEntry {
    uint8_t kind = 0;
    uint32_t damage = 0, school = 0, absorbed = 0, resisted = 0;
    uint32_t amount = 0, power_type = 0;
    float multiplier = 0;
};
struct Periodicauralog {
    static constexpr uint16_t INDEX = message_index::Periodicauralog;
    Guid target = 0, caster = 0;
    uint32_t spell = 0;
    std::vector<PeriodicAuraEntry> auras;
};
struct Spelldamageshield {
    static constexpr uint16_t INDEX = message_index::Spelldamageshield;
    Guid victim = 0, caster = 0;
    uint32_t damage = 0, school = 0;
};
struct Spellnonmeleedamagelog {
    static constexpr uint16_t INDEX = message_index::Spellnonmeleedamagelog;
    Guid target = 0, caster = 0;
    uint32_t spell = 0, damage = 0;
    uint8_t school = 0;
    uint32_t absorbed = 0, resisted = 0;
    bool periodic = false;
    uint32_t blocked = 0, hit_info = 0;
};
struct Procresist {
    static constexpr uint16_t INDEX = message_index::Procresist;
    Guid caster = 0, target = 0;
    uint32_t spell = 0;
    uint8_t flag = 0;
};
struct SpellordamageImmune {
    static constexpr uint16_t INDEX = message_index::SpellordamageImmune;
    Guid caster = 0, target = 0;
    uint32_t spell = 0;
    uint8_t flag = 0;
};
struct DispelFailed {
    static constexpr uint16_t INDEX = message_index::DispelFailed;
    Guid caster = 0, target = 0;
    std::vector<uint32_t> spells;
};
struct SetSpellModifier {
    static constexpr uint16_t INDEX = message_index::SetSpellModifier;
    uint8_t effect_bit = 0, modifier_op = 0;
    int32_t value = 0;
    bool flat = false;
};
struct Spelldispellog {
    static constexpr uint16_t INDEX = message_index::Spelldispellog;
    Guid victim = 0, caster = 0;
    std::vector<uint32_t> spells;
};
struct SpellFailedOther {
    static constexpr uint16_t INDEX = message_index::SpellFailedOther;
    Guid caster = 0;
    uint32_t spell = 0;
};
struct Spellinstakilllog {
    static constexpr uint16_t INDEX = message_index::Spellinstakilllog;
    Guid target = 0;
    uint32_t spell = 0;
};
struct SpellUpdateChainTargets {
    static constexpr uint16_t INDEX = message_index::SpellUpdateChainTargets;
    Guid caster = 0;
    uint32_t spell = 0;
    std::vector<Guid> targets;
};
struct CancelAutoRepeat {
    static constexpr uint16_t INDEX = message_index::CancelAutoRepeat;
};
struct FeignDeathResisted {
    static constexpr uint16_t INDEX = message_index::FeignDeathResisted;
};

}  // namespace korvath::protocol

// Combat and spell log messages.

#include <fmt/format.h>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage spell_log_miss(Reader& r, uint16_t) {
    Spelllogmiss m;
    m.spell = r.u32();
    m.caster = r.u64();
    bool extended = r.u8() != 0;
    uint32_t n = r.u32();
    m.targets = read_list<SpellLogMissTarget>(r, n, 64, [&](Reader& rr) {
        SpellLogMissTarget t;
        t.target = rr.u64();
        t.miss_info = rr.u8();
        if (extended) rr.skip(8);
        return t;
    });
    return m;
}

// The target record kind of an effect id, or -1 when the effect has no known layout.
int effect_kind(uint32_t effect) {
    switch (effect) {
    case 8: return 0;
    case 10: case 62: return 1;
    case 30: return 2;
    case 19: return 3;
    case 24: return 4;
    case 68: return 5;
    case 101: return 6;
    case 111: return 7;
    case 1: case 18: case 28: case 33: case 38: case 41: case 42: case 50: case 56: case 59: case 63:
    case 69: case 73: case 74: case 76: case 79: case 87: case 88: case 89: case 90: case 91: case 97:
    case 102: case 104: case 105: case 106: case 107: case 108: case 112: case 113: case 114: case 116:
    case 125: case 126:
        return 8;
    default: return -1;
    }
}

SpellLogTarget read_log_target(Reader& r, uint32_t effect) {
    SpellLogTarget t;
    int kind = effect_kind(effect);
    if (kind < 0) {
        r.fail(DecodeError::Kind::InvalidData, fmt::format("SMSG_SPELLLOGEXECUTE: unknown effect {}", effect));
        return t;
    }
    t.kind = static_cast<uint8_t>(kind);
    switch (kind) {
    case 0: t.target = r.u64(); t.amount = r.u32(); t.power_type = r.u32(); t.multiplier = r.f32(); break;
    case 1: t.target = r.u64(); t.amount = r.u32(); t.flag = r.flag(); break;
    case 2: t.target = r.u64(); t.amount = r.u32(); t.power_type = r.u32(); break;
    case 3: t.target = r.u64(); t.count = r.u32(); break;
    case 4: case 6: t.item = r.u32(); break;
    case 5: t.target = r.u64(); t.spell = r.u32(); break;
    case 7: t.target = r.u64(); t.item = r.u32(); t.second = r.u32(); break;
    default: t.target = r.u64(); break;
    }
    return t;
}

ServerMessage spell_log_execute(Reader& r, uint16_t) {
    Spelllogexecute m;
    m.caster = r.packed_guid();
    m.spell = r.u32();
    uint32_t n = r.u32();
    m.effects = read_list<SpellLogEffect>(r, n, 8, [](Reader& rr) {
        SpellLogEffect e;
        e.effect = rr.u32();
        uint32_t count = rr.u32();
        e.targets = read_list<SpellLogTarget>(rr, count, 64, [&](Reader& r3) { return read_log_target(r3, e.effect); });
        return e;
    });
    return m;
}

PeriodicAuraEntry read_aura_entry(Reader& r) {
    PeriodicAuraEntry e;
    uint32_t type = r.u32();
    if (!r.ok()) return e;
    switch (type) {
    case 3: case 89:
        e.kind = 0;
        e.damage = r.u32();
        e.school = r.u32();
        e.absorbed = r.u32();
        e.resisted = r.u32();
        break;
    case 8: case 20: e.kind = 1; e.amount = r.u32(); break;
    case 21: case 24: e.kind = 2; e.power_type = r.u32(); e.amount = r.u32(); break;
    case 64:
        e.kind = 3;
        e.power_type = r.u32();
        e.amount = r.u32();
        e.multiplier = r.f32();
        break;
    default:
        r.fail(DecodeError::Kind::InvalidData, fmt::format("SMSG_PERIODICAURALOG: unknown aura type {}", type));
    }
    return e;
}

ServerMessage periodic_aura_log(Reader& r, uint16_t) {
    Periodicauralog m;
    m.target = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    uint32_t n = r.u32();
    m.auras = read_list<PeriodicAuraEntry>(r, n, 64, read_aura_entry);
    return m;
}

ServerMessage damage_shield(Reader& r, uint16_t) {
    Spelldamageshield m;
    m.victim = r.u64();
    m.caster = r.u64();
    m.damage = r.u32();
    m.school = r.u32();
    return m;
}

ServerMessage non_melee(Reader& r, uint16_t) {
    Spellnonmeleedamagelog m;
    m.target = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    m.damage = r.u32();
    m.school = r.u8();
    m.absorbed = r.u32();
    m.resisted = r.u32();
    m.periodic = r.flag();
    r.skip(1);
    m.blocked = r.u32();
    m.hit_info = r.u32();
    return m;
}

template <typename T>
ServerMessage resist_like(Reader& r, uint16_t) {
    T m;
    m.caster = r.u64();
    m.target = r.u64();
    m.spell = r.u32();
    m.flag = r.u8();
    return m;
}

ServerMessage dispel_failed(Reader& r, uint16_t) {
    DispelFailed m;
    m.caster = r.u64();
    m.target = r.u64();
    while (r.ok() && r.remaining() >= 4) m.spells.push_back(r.u32());
    r.skip(r.remaining());
    return m;
}

ServerMessage spell_modifier(Reader& r, uint16_t op) {
    SetSpellModifier m;
    m.effect_bit = r.u8();
    m.modifier_op = r.u8();
    m.value = r.i32();
    m.flat = op == SMSG_SET_FLAT_SPELL_MODIFIER;
    return m;
}

ServerMessage dispel_log(Reader& r, uint16_t) {
    Spelldispellog m;
    m.victim = r.packed_guid();
    m.caster = r.packed_guid();
    uint32_t n = r.u32();
    m.spells = read_list<uint32_t>(r, n, 64, [](Reader& rr) { return rr.u32(); });
    return m;
}

ServerMessage failed_other(Reader& r, uint16_t) {
    SpellFailedOther m;
    m.caster = r.u64();
    m.spell = r.u32();
    return m;
}

ServerMessage instakill(Reader& r, uint16_t) {
    Spellinstakilllog m;
    m.target = r.u64();
    m.spell = r.u32();
    return m;
}

ServerMessage chain_targets(Reader& r, uint16_t) {
    SpellUpdateChainTargets m;
    m.caster = r.u64();
    m.spell = r.u32();
    uint32_t n = r.u32();
    m.targets = read_list<Guid>(r, n, 0, [](Reader& rr) { return rr.u64(); });
    return m;
}

ServerMessage cancel_auto_repeat(Reader&, uint16_t) { return CancelAutoRepeat{}; }
ServerMessage feign_death_resisted(Reader&, uint16_t) { return FeignDeathResisted{}; }

}  // namespace

void register_spell_log_arms(ArmTable& t) {
    t.add(SMSG_SPELLLOGMISS, spell_log_miss);
    t.add(SMSG_SPELLLOGEXECUTE, spell_log_execute);
    t.add(SMSG_PERIODICAURALOG, periodic_aura_log);
    t.add(SMSG_SPELLDAMAGESHIELD, damage_shield);
    t.add(SMSG_SPELLNONMELEEDAMAGELOG, non_melee);
    t.add(SMSG_PROCRESIST, resist_like<Procresist>);
    t.add(SMSG_DISPEL_FAILED, dispel_failed);
    t.add(SMSG_SPELLORDAMAGE_IMMUNE, resist_like<SpellordamageImmune>);
    t.add(SMSG_SET_FLAT_SPELL_MODIFIER, spell_modifier);
    t.add(SMSG_SET_PCT_SPELL_MODIFIER, spell_modifier);
    t.add(SMSG_SPELLDISPELLOG, dispel_log);
    t.add(SMSG_CANCEL_AUTO_REPEAT, cancel_auto_repeat);
    t.add(SMSG_SPELL_FAILED_OTHER, failed_other);
    t.add(SMSG_FEIGN_DEATH_RESISTED, feign_death_resisted);
    t.add(SMSG_SPELLINSTAKILLLOG, instakill);
    t.add(SMSG_SPELL_UPDATE_CHAIN_TARGETS, chain_targets);
}

}  // namespace korvath::protocol::detail

// Melee combat and combat log messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage ai_reaction(Reader& r, uint16_t) {
    AiReaction m;
    m.guid = r.u64();
    m.reaction = r.u32();
    return m;
}

ServerMessage attack_start(Reader& r, uint16_t) {
    Attackstart m;
    m.attacker = r.u64();
    m.victim = r.u64();
    return m;
}

ServerMessage attack_stop(Reader& r, uint16_t) {
    Attackstop m;
    m.attacker = r.packed_guid();
    m.victim = r.packed_guid();
    r.skip(4);
    return m;
}

ServerMessage swing_error(Reader&, uint16_t op) {
    return AttackswingError{static_cast<uint8_t>(op == 0x145 ? 0 : op == 0x146 ? 1 : 2)};
}

ServerMessage attacker_state(Reader& r, uint16_t) {
    SwingOutcome o;
    o.hit_info = r.u32();
    o.attacker = r.packed_guid();
    o.target = r.packed_guid();
    o.total_damage = r.u32();
    uint8_t n = r.u8();
    for (uint8_t i = 0; i < n && r.ok(); ++i) {
        uint32_t school = r.u32();
        r.skip(8);
        uint32_t absorbed = r.u32();
        uint32_t resisted = r.u32();
        if (i == 0) o.school = school >= 256 ? 0 : static_cast<uint8_t>(school);
        o.absorbed += absorbed;
        o.resisted += resisted;
    }
    o.victim_state = r.u32();
    r.skip(4);
    o.melee_spell = r.u32();
    o.blocked = r.u32();
    if (o.total_damage == 0 && o.blocked != 0) o.victim_state = 5;
    return Attackerstateupdate{o};
}

ServerMessage cancel_combat(Reader&, uint16_t) { return CancelCombat{}; }

ServerMessage heal_log(Reader& r, uint16_t) {
    Spellheallog m;
    m.victim = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    m.amount = r.u32();
    m.critical = r.flag();
    return m;
}

ServerMessage energize_log(Reader& r, uint16_t) {
    Spellenergizelog m;
    m.victim = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    m.power_type = r.u32();
    m.amount = r.u32();
    return m;
}

ServerMessage enchantment_log(Reader& r, uint16_t) {
    Enchantmentlog m;
    m.target = r.u64();
    m.caster = r.u64();
    m.item = r.u32();
    m.spell = r.u32();
    m.show_affiliation = r.flag();
    return m;
}

ServerMessage party_kill(Reader& r, uint16_t) {
    Partykilllog m;
    m.player = r.u64();
    m.victim = r.u64();
    return m;
}

ServerMessage environmental(Reader& r, uint16_t) {
    Environmentaldamagelog m;
    m.guid = r.u64();
    m.damage_type = r.u8();
    m.damage = r.u32();
    m.absorbed = r.u32();
    m.resisted = r.u32();
    return m;
}

}  // namespace

void register_combat_arms(ArmTable& t) {
    t.add(0x13C, ai_reaction);
    t.add(0x143, attack_start);
    t.add(0x144, attack_stop);
    for (uint16_t op : {0x145, 0x146, 0x148, 0x149}) t.add(op, swing_error);
    t.add(0x14A, attacker_state);
    t.add(0x14E, cancel_combat);
    t.add(0x150, heal_log);
    t.add(0x151, energize_log);
    t.add(0x1D7, enchantment_log);
    t.add(0x1F5, party_kill);
    t.add(0x1FC, environmental);
}

}  // namespace korvath::protocol::detail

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
    return AttackswingError{static_cast<uint8_t>(op == SMSG_ATTACKSWING_NOTINRANGE  ? 0
                                                 : op == SMSG_ATTACKSWING_BADFACING ? 1
                                                                                    : 2)};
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
    t.add(SMSG_AI_REACTION, ai_reaction);
    t.add(SMSG_ATTACKSTART, attack_start);
    t.add(SMSG_ATTACKSTOP, attack_stop);
    for (uint16_t op : {SMSG_ATTACKSWING_NOTINRANGE, SMSG_ATTACKSWING_BADFACING, SMSG_ATTACKSWING_DEADTARGET,
                        SMSG_ATTACKSWING_CANT_ATTACK})
        t.add(op, swing_error);
    t.add(SMSG_ATTACKERSTATEUPDATE, attacker_state);
    t.add(SMSG_CANCEL_COMBAT, cancel_combat);
    t.add(SMSG_SPELLHEALLOG, heal_log);
    t.add(SMSG_SPELLENERGIZELOG, energize_log);
    t.add(SMSG_ENCHANTMENTLOG, enchantment_log);
    t.add(SMSG_PARTYKILLLOG, party_kill);
    t.add(SMSG_ENVIRONMENTALDAMAGELOG, environmental);
}

}  // namespace korvath::protocol::detail

#include "tessmar/rogue/proto/spells.hpp"

#include <algorithm>

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

BodyWriter& write_spell_target(BodyWriter& w, const SpellTarget& target) {
    if (auto* unit = std::get_if<SpellTargetUnit>(&target)) return w.u16(0x0002).packed_guid(unit->guid);
    if (auto* point = std::get_if<SpellTargetPoint>(&target)) return server_write_vec3(w.u16(0x0040), point->position);
    return w.u16(0x0000);
}

WorldPacket build_cast_result(uint32_t spell, uint8_t reason) {
    auto w = packet_body();
    w.u32(spell).u8(2).u8(reason);
    return packet_finish(kp::SMSG_CAST_RESULT, w);
}

WorldPacket build_spell_start(Guid caster, uint32_t spell, uint32_t cast_time_ms, const SpellTarget& target) {
    auto w = packet_body();
    w.packed_guid(caster).packed_guid(caster).u32(spell).u16(2).u32(cast_time_ms);
    write_spell_target(w, target);
    return packet_finish(kp::SMSG_SPELL_START, w);
}

WorldPacket build_spell_go(Guid caster, uint32_t spell, std::span<const Guid> hits, const SpellTarget& target,
                           const AmmoInfo& ammo) {
    const size_t n = std::min<size_t>(hits.size(), 255);
    auto w = packet_body();
    w.packed_guid(caster).packed_guid(caster).u32(spell);
    w.u16(static_cast<uint16_t>((ammo.present + 8u) * 32u));
    w.u8(static_cast<uint8_t>(n));
    for (Guid g : hits.first(n)) w.guid(g);
    w.u8(0);
    write_spell_target(w, target);
    if (ammo.present) w.u32(ammo.display_id).u32(ammo.inventory_type);
    return packet_finish(kp::SMSG_SPELL_GO, w);
}

WorldPacket build_spell_cooldown(Guid guid, std::span<const std::pair<uint32_t, uint32_t>> cooldowns) {
    auto w = packet_body();
    w.guid(guid);
    for (auto [spell, ms] : cooldowns) w.u32(spell).u32(ms);
    return packet_finish(kp::SMSG_SPELL_COOLDOWN, w);
}

WorldPacket build_melee_hit(Guid attacker, Guid target, uint32_t damage, bool critical) {
    auto w = packet_body();
    w.u32(critical ? 0x82 : 0x02).packed_guid(attacker).packed_guid(target).u32(damage);
    w.u8(1).u32(0).f32(static_cast<float>(damage)).u32(damage).u32(0).u32(0);
    w.u32(1).u32(0).u32(0).u32(0);
    return packet_finish(kp::SMSG_ATTACKERSTATEUPDATE, w);
}

WorldPacket build_spell_damage_log(Guid target, Guid caster, uint32_t spell, uint32_t damage, uint8_t school,
                                   bool critical) {
    auto w = packet_body();
    w.packed_guid(target).packed_guid(caster).u32(spell).u32(damage).u8(school);
    w.u32(0).u32(0).u8(0).u8(0).u32(0).u32(critical ? 2 : 0).u8(0);
    return packet_finish(kp::SMSG_SPELLNONMELEEDAMAGELOG, w);
}

WorldPacket build_periodic_damage_log(Guid target, Guid caster, uint32_t spell, uint32_t damage, uint32_t school) {
    auto w = packet_body();
    w.packed_guid(target).packed_guid(caster).u32(spell).u32(1).u32(3).u32(damage).u32(school).u32(0).u32(0);
    return packet_finish(kp::SMSG_PERIODICAURALOG, w);
}

WorldPacket build_heal_log(Guid target, Guid caster, uint32_t spell, uint32_t amount, uint8_t critical) {
    auto w = packet_body();
    w.packed_guid(target).packed_guid(caster).u32(spell).u32(amount).u8(critical);
    return packet_finish(kp::SMSG_SPELLHEALLOG, w);
}

}  // namespace tessmar::rogue::proto

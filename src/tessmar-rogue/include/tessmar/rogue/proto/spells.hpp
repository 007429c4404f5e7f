#pragma once
// Spell and combat messages of the built-in server: cast results, cast starts and hits,
// cooldowns, melee hits, damage and heal logs.

#include <cstdint>
#include <span>
#include <utility>
#include <variant>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

struct SpellTargetUnit {
    Guid guid = 0;
};
struct SpellTargetPoint {
    Position position;
};
struct SpellTargetNone {};
using SpellTarget = std::variant<SpellTargetNone, SpellTargetUnit, SpellTargetPoint>;

// Ammunition of a shot: only `present` decides whether the two words are sent.
struct AmmoInfo {
    uint32_t present = 0;
    uint32_t display_id = 0;
    uint32_t inventory_type = 0;
};

WorldPacket build_cast_result(uint32_t spell, uint8_t reason);
WorldPacket build_spell_start(Guid caster, uint32_t spell, uint32_t cast_time_ms, const SpellTarget& target);
// At most the first 255 hits are sent.
WorldPacket build_spell_go(Guid caster, uint32_t spell, std::span<const Guid> hits, const SpellTarget& target,
                           const AmmoInfo& ammo);
WorldPacket build_spell_cooldown(Guid guid, std::span<const std::pair<uint32_t, uint32_t>> cooldowns);
WorldPacket build_melee_hit(Guid attacker, Guid target, uint32_t damage, bool critical);
WorldPacket build_spell_damage_log(Guid target, Guid caster, uint32_t spell, uint32_t damage, uint8_t school,
                                   bool critical);
WorldPacket build_periodic_damage_log(Guid target, Guid caster, uint32_t spell, uint32_t damage, uint32_t school);
WorldPacket build_heal_log(Guid target, Guid caster, uint32_t spell, uint32_t amount, uint8_t critical);

}  // namespace tessmar::rogue::proto

// Spell, cast and cooldown messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {

SpellCastTargets read_spell_cast_targets(Reader& r) {
    SpellCastTargets t;
    t.target_flags = r.u16();
    if (t.target_flags & (0x0002 | 0x0200 | 0x0800 | 0x8000)) {
        Guid g = r.packed_guid();
        if (t.target_flags & 0x0002) t.unit_target = g;
        else if (t.target_flags & 0x0800) t.object_target = g;
    }
    if (t.target_flags & (0x0010 | 0x1000)) (void)r.packed_guid();
    if (t.target_flags & 0x0020) r.skip(12);
    if (t.target_flags & 0x0040) t.destination = r.vector3();
    if (t.target_flags & 0x2000) (void)r.cstring();
    return t;
}

namespace {

std::optional<uint32_t> read_ammo(Reader& r, uint16_t cast_flags) {
    if (!(cast_flags & 0x0020)) return std::nullopt;
    uint32_t id = r.u32();
    r.skip(4);
    return id;
}

std::optional<CastFailure> read_failure(Reader& r, bool with_extra) {
    uint8_t status = r.u8();
    if (!r.ok() || status != 2) return std::nullopt;
    CastFailure f;
    f.reason = r.u8();
    if (with_extra && r.remaining() >= 4) {
        f.extra = r.u32();
        if (r.remaining() >= 4) r.skip(4);
    }
    return f;
}

ServerMessage superceded(Reader& r, uint16_t) {
    SupercededSpell m;
    m.old_spell = r.u16();
    m.new_spell = r.u16();
    return m;
}

ServerMessage cast_result(Reader& r, uint16_t) {
    CastResult m;
    m.spell = r.u32();
    m.failure = read_failure(r, true);
    return m;
}

ServerMessage pet_cast_failed(Reader& r, uint16_t) {
    PetCastFailed m;
    m.spell = r.u32();
    m.failure = read_failure(r, false);
    return m;
}

ServerMessage spell_start(Reader& r, uint16_t) {
    SpellStart m;
    m.cast_item = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    m.cast_flags = r.u16();
    m.cast_time = r.u32();
    m.targets = read_spell_cast_targets(r);
    m.ammo_display_id = read_ammo(r, m.cast_flags);
    return m;
}

ServerMessage spell_go(Reader& r, uint16_t) {
    SpellGo m;
    m.cast_item = r.packed_guid();
    m.caster = r.packed_guid();
    m.spell = r.u32();
    m.cast_flags = r.u16();
    uint8_t hits = r.u8();
    m.hits = read_list<Guid>(r, hits, 255, [](Reader& rr) { return rr.u64(); });
    uint8_t misses = r.u8();
    m.misses = read_list<SpellMiss>(r, misses, 255, [](Reader& rr) {
        SpellMiss s;
        s.target = rr.u64();
        s.miss_reason = rr.u8();
        if (s.miss_reason == 11) rr.skip(1);
        return s;
    });
    m.targets = read_spell_cast_targets(r);
    m.ammo_display_id = read_ammo(r, m.cast_flags);
    return m;
}

ServerMessage spell_cooldown(Reader& r, uint16_t) {
    SpellCooldown m;
    m.guid = r.u64();
    while (r.ok() && r.remaining() > 0) {
        SpellCooldownEntry e;
        e.spell = r.u32();
        e.cooldown = r.u32();
        if (r.ok()) m.entries.push_back(e);
    }
    return m;
}

template <typename T>
ServerMessage spell_then_guid(Reader& r, uint16_t) {
    T m;
    m.spell = r.u32();
    m.guid = r.u64();
    return m;
}

template <typename T>
ServerMessage guid_then_u32(Reader& r, uint16_t) {
    T m;
    m.guid = r.u64();
    if constexpr (requires { m.delay; }) m.delay = r.u32();
    else m.visual = r.u32();
    return m;
}

ServerMessage aura_duration(Reader& r, uint16_t) {
    UpdateAuraDuration m;
    m.slot = r.u8();
    m.duration = r.u32();
    return m;
}

ServerMessage channel_start(Reader& r, uint16_t) {
    ChannelStart m;
    m.spell = r.u32();
    m.duration = r.u32();
    return m;
}

ServerMessage channel_update(Reader& r, uint16_t) { return ChannelUpdate{r.u32()}; }
ServerMessage cooldown_cheat(Reader& r, uint16_t) { return CooldownCheat{r.u64()}; }
ServerMessage removed_spell(Reader& r, uint16_t) { return RemovedSpell{r.u16()}; }

}  // namespace

void register_spell_arms(ArmTable& t) {
    t.add(SMSG_SUPERCEDED_SPELL, superceded);
    t.add(SMSG_CAST_RESULT, cast_result);
    t.add(SMSG_SPELL_START, spell_start);
    t.add(SMSG_SPELL_GO, spell_go);
    t.add(SMSG_SPELL_COOLDOWN, spell_cooldown);
    t.add(SMSG_COOLDOWN_EVENT, spell_then_guid<CooldownEvent>);
    t.add(SMSG_UPDATE_AURA_DURATION, aura_duration);
    t.add(SMSG_PET_CAST_FAILED, pet_cast_failed);
    t.add(MSG_CHANNEL_START, channel_start);
    t.add(MSG_CHANNEL_UPDATE, channel_update);
    t.add(SMSG_CLEAR_COOLDOWN, spell_then_guid<ClearCooldown>);
    t.add(SMSG_COOLDOWN_CHEAT, cooldown_cheat);
    t.add(SMSG_SPELL_DELAYED, guid_then_u32<SpellDelayed>);
    t.add(SMSG_PLAY_SPELL_VISUAL, guid_then_u32<PlaySpellVisual>);
    t.add(SMSG_REMOVED_SPELL, removed_spell);
}

}  // namespace korvath::protocol::detail

#pragma once
// Spell, cast and cooldown messages.

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct SpellCastTargets {
    uint16_t target_flags = 0;
    std::optional<Guid> unit_target;
    std::optional<Guid> object_target;
    std::optional<Vector3> destination;
    friend bool operator==(const SpellCastTargets&, const SpellCastTargets&) = default;
};

struct CastFailure {
    uint8_t reason = 0;
    std::optional<uint32_t> extra;
    friend bool operator==(const CastFailure&, const CastFailure&) = default;
};

struct SpellMiss {
    Guid target = 0;
    uint8_t miss_reason = 0;
};

struct SpellCooldownEntry {
    uint32_t spell = 0;
    uint32_t cooldown = 0;
};

struct SupercededSpell {
    static constexpr uint16_t INDEX = message_index::SupercededSpell;
    uint16_t old_spell = 0, new_spell = 0;
};
struct CastResult {
    static constexpr uint16_t INDEX = message_index::CastResult;
    uint32_t spell = 0;
    std::optional<CastFailure> failure;
};
struct PetCastFailed {
    static constexpr uint16_t INDEX = message_index::PetCastFailed;
    uint32_t spell = 0;
    std::optional<CastFailure> failure;
};
struct SpellStart {
    static constexpr uint16_t INDEX = message_index::SpellStart;
    Guid cast_item = 0, caster = 0;
    uint32_t spell = 0;
    uint16_t cast_flags = 0;
    uint32_t cast_time = 0;
    SpellCastTargets targets;
    std::optional<uint32_t> ammo_display_id;
};
struct SpellGo {
    static constexpr uint16_t INDEX = message_index::SpellGo;
    Guid cast_item = 0, caster = 0;
    uint32_t spell = 0;
    uint16_t cast_flags = 0;
    std::vector<Guid> hits;
    std::vector<SpellMiss> misses;
    SpellCastTargets targets;
    std::optional<uint32_t> ammo_display_id;
};
struct SpellCooldown {
    static constexpr uint16_t INDEX = message_index::SpellCooldown;
    Guid guid = 0;
    std::vector<SpellCooldownEntry> entries;
};
struct CooldownEvent {
    static constexpr uint16_t INDEX = message_index::CooldownEvent;
    uint32_t spell = 0;
    Guid guid = 0;
};
struct UpdateAuraDuration {
    static constexpr uint16_t INDEX = message_index::UpdateAuraDuration;
    uint8_t slot = 0;
    uint32_t duration = 0;
};
struct ChannelStart {
    static constexpr uint16_t INDEX = message_index::ChannelStart;
    uint32_t spell = 0, duration = 0;
};
struct ChannelUpdate {
    static constexpr uint16_t INDEX = message_index::ChannelUpdate;
    uint32_t remaining = 0;
};
struct ClearCooldown {
    static constexpr uint16_t INDEX = message_index::ClearCooldown;
    uint32_t spell = 0;
    Guid guid = 0;
};
struct CooldownCheat {
    static constexpr uint16_t INDEX = message_index::CooldownCheat;
    Guid guid = 0;
};
struct SpellDelayed {
    static constexpr uint16_t INDEX = message_index::SpellDelayed;
    Guid guid = 0;
    uint32_t delay = 0;
};
struct PlaySpellVisual {
    static constexpr uint16_t INDEX = message_index::PlaySpellVisual;
    Guid guid = 0;
    uint32_t visual = 0;
};
struct RemovedSpell {
    static constexpr uint16_t INDEX = message_index::RemovedSpell;
    uint16_t spell = 0;
};

}  // namespace korvath::protocol

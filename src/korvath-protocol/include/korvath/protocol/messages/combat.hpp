#pragma once
// Melee combat and the combat log lines of heals, power gains, enchantments, party kills and
// environmental damage.

#include <cstdint>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct AiReaction {
    static constexpr uint16_t INDEX = message_index::AiReaction;
    Guid guid = 0;
    uint32_t reaction = 0;
};
struct Attackstart {
    static constexpr uint16_t INDEX = message_index::Attackstart;
    Guid attacker = 0, victim = 0;
};
struct Attackstop {
    static constexpr uint16_t INDEX = message_index::Attackstop;
    Guid attacker = 0, victim = 0;
};
// 0 not in range, 1 bad facing, 2 dead target or cannot attack.
struct AttackswingError {
    static constexpr uint16_t INDEX = message_index::AttackswingError;
    uint8_t kind = 0;
};
struct SwingOutcome {
    uint32_t hit_info = 0;
    Guid attacker = 0, target = 0;
    uint32_t total_damage = 0;
    uint8_t school = 0;
    uint32_t absorbed = 0, resisted = 0;
    uint32_t victim_state = 0;
    uint32_t melee_spell = 0;
    uint32_t blocked = 0;
    friend bool operator==(const SwingOutcome&, const SwingOutcome&) = default;
};
struct Attackerstateupdate {
    static constexpr uint16_t INDEX = message_index::Attackerstateupdate;
    SwingOutcome outcome;
};
struct CancelCombat {
    static constexpr uint16_t INDEX = message_index::CancelCombat;
};
struct Spellheallog {
    static constexpr uint16_t INDEX = message_index::Spellheallog;
    Guid victim = 0, caster = 0;
    uint32_t spell = 0, amount = 0;
    bool critical = false;
};
struct Spellenergizelog {
    static constexpr uint16_t INDEX = message_index::Spellenergizelog;
    Guid victim = 0, caster = 0;
    uint32_t spell = 0, power_type = 0, amount = 0;
};
struct Enchantmentlog {
    static constexpr uint16_t INDEX = message_index::Enchantmentlog;
    Guid target = 0, caster = 0;
    uint32_t item = 0, spell = 0;
    bool show_affiliation = false;
};
struct Partykilllog {
    static constexpr uint16_t INDEX = message_index::Partykilllog;
    Guid player = 0, victim = 0;
};
struct Environmentaldamagelog {
    static constexpr uint16_t INDEX = message_index::Environmentaldamagelog;
    Guid guid = 0;
    uint8_t damage_type = 0;
    uint32_t damage = 0, absorbed = 0, resisted = 0;
};

}  // namespace korvath::protocol

#pragma once
// One hostile unit of a run.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::game {

using proto::Guid;
using proto::Position;

// A periodic effect the hero placed on an enemy.
struct EnemyPeriodic {
    uint8_t source_tag = 0;
    uint64_t source = 0;
    uint32_t spell = 0;
    float damage_per_tick = 0;
    float period = 0;
    float next_tick_at = 0;
    uint32_t ticks_left = 0;
    uint32_t total_ticks = 0;
    float leech = 0;
    uint8_t school = 0;
};

// A straight move from one point to another, started at a time and lasting a duration.
struct MoveSegment {
    Position from;
    Position to;
    float started = 0;
    float duration = 0;

    // The position at `now`: the fraction clamped to [0, 1]; the end point when standing.
    [[nodiscard]] Position at(float now) const;
};

struct Enemy {
    std::vector<EnemyPeriodic> effects;
    const content::BossDef* boss = nullptr;  // set for bosses
    bool enraged = false;
    std::optional<float> died_at;
    std::optional<float> casting_until;
    Guid guid = 0;
    const content::EnemyKindDef* kind = nullptr;  // none for bosses
    float slow = 0, slowed_until = 0;
    float weaken = 0, weakened_until = 0;
    float vulnerability = 0, vulnerable_until = 0;
    std::array<uint32_t, 16> aura_slots{};
    float health = 0, max_health = 0, damage = 0, speed = 0;
    float attack_interval = 2, reach = 0;
    float scale = 1;
    MoveSegment move;
    float next_think_at = 0;
    float attack_timer = 0;
    float polymorphed_until = 0;
    float stunned_until = 0;
    float stunned_at = 0;
    float stun_immune_until = 0;
    float fleeing_until = 0;
    float active_from = 0;  // before it the enemy wanders and is targeted last
    float facing = 0;
    bool elite = false;

    [[nodiscard]] bool alive() const { return !died_at.has_value(); }
};

}  // namespace tessmar::rogue::game

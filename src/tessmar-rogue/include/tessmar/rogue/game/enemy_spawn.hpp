#pragma once
// Spawning normal and elite enemies: the live cap, the weighted kind, the point and the stats.

#include <cstdint>
#include <optional>
#include <span>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

struct Spawned {
    bool spawned = false;
    Guid guid = 0;
};

// The most live enemies the run's density allows: density / 100 × 50, within 50 to 120.
[[nodiscard]] uint32_t live_enemy_cap(const Run& run);

// Spawns one enemy of the zone kind (clamped to the last kind), at `at` or a chosen point.
Spawned spawn_enemy(Run& run, size_t kind_index, std::optional<Position> at);

// One of the candidate kind indices, weighted by unlock minute and cost (kind 0 for none).
[[nodiscard]] size_t pick_enemy_kind(Run& run, std::span<const size_t> candidates, float minute);

// Weight of one kind at a minute: min(1 + 0.5 × max(minute − unlock, 0), 4) / cost.
[[nodiscard]] float enemy_kind_weight(const content::EnemyKindDef& kind, float minute);

// Queues the create packet of a creature facing the hero.
void spawn_creature_object(Run& run, Guid guid, uint32_t entry, uint32_t display, bool elite, Position at,
                           float scale, float max_health);

// A point on a ring around the hero, biased ahead of a moving hero.
[[nodiscard]] Position pick_spawn_point(Run& run, float r_min, float r_max, float ahead_bias);

// Brings one of the zone's bosses onto the field: placed, shown, yelling and announced.
void spawn_boss(Run& run, const content::BossDef& boss);

// Health a normal or elite kind gets at the run's clock.
[[nodiscard]] float enemy_spawn_health(const Run& run, const content::EnemyKindDef& kind);
[[nodiscard]] float enemy_spawn_damage(const Run& run, const content::EnemyKindDef& kind);

}  // namespace tessmar::rogue::game

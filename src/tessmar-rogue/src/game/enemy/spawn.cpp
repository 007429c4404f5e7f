#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/run_create.hpp"
#include "game/unit_fields.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr float two_pi = 2 * std::numbers::pi_v<float>;

float health_curve(float t, float base, float k) { return base * (1 + 0.1f * t + 0.036f * t * t + k * t * t * t); }

}  // namespace

void spawn_creature_object(Run& run, Guid guid, uint32_t entry, uint32_t display, bool elite, Position at,
                           float scale, float max_health) {
    proto::FieldValues f = creature_fields(entry, display, scale);
    const uint32_t health = saturate_u32(std::ceil(static_cast<double>(max_health)));
    proto::update_fields_set_u64(f, 16, run.hero_guid);
    proto::update_fields_set(f, 22, health);
    proto::update_fields_set(f, 28, health);
    proto::update_fields_set(f, 34, std::min(run.level + (elite ? 3u : 0u), 63u));
    proto::update_fields_set(f, 35, 14);
    proto::update_fields_set(f, 36, 256);
    proto::update_fields_set(f, 46, 0);
    proto::update_fields_set(f, 126, 2000);
    proto::update_fields_set(f, 127, 2000);
    proto::update_fields_set(f, 129, std::bit_cast<uint32_t>(0.5f * scale));
    proto::update_fields_set(f, 130, std::bit_cast<uint32_t>(1.5f * scale));
    proto::update_fields_set(f, 134, std::bit_cast<uint32_t>(5.0f));
    proto::update_fields_set(f, 135, std::bit_cast<uint32_t>(10.0f));
    const proto::Speeds speeds = creature_speeds(7.0f);
    const float towards_hero = std::atan2(run.position.y - at.y, run.position.x - at.x);
    proto::UpdateBatch batch;
    proto::update_create_unit(batch, guid, 3, 0, at, speeds, towards_hero, f);
    run.packets.push_back(proto::update_batch_finish(batch));
}

uint32_t live_enemy_cap(const Run& run) {
    const uint32_t cap = static_cast<uint32_t>(run.start.options.density) * 50 / 100;
    return std::clamp(cap, 50u, 120u);
}

float enemy_kind_weight(const content::EnemyKindDef& kind, float minute) {
    return std::min(1 + 0.5f * std::max(minute - kind.unlock_minute, 0.0f), 4.0f) / kind.spawn_cost;
}

size_t pick_enemy_kind(Run& run, std::span<const size_t> candidates, float minute) {
    if (candidates.empty()) return 0;  // a caller's slip: the zone's first kind, no draw
    const auto kinds = run.zone->enemies;
    float total = 0;
    for (size_t c : candidates) total += enemy_kind_weight(kinds[c], minute);
    total = std::max(total, 0.001f);
    float r = run.rng.uniform(0, total);
    for (size_t c : candidates) {
        const float w = enemy_kind_weight(kinds[c], minute);
        if (w > r) return c;
        r -= w;
    }
    return candidates.front();
}

Position pick_spawn_point(Run& run, float r_min, float r_max, float ahead_bias) {
    const Position hero = run.position;
    const Position centre = zone_centre(run);
    const float zone_radius = run.zone->radius;
    const Ground& ground = *run.ground;
    const bool moving = run.velocity_x * run.velocity_x + run.velocity_y * run.velocity_y > 4;
    const float heading = moving ? std::atan2(run.velocity_y, run.velocity_x) : 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        float angle = 0;
        if (moving && run.rng.chance() < ahead_bias) {
            angle = heading + run.rng.uniform(-1.2f, 1.2f);
        } else {
            angle = run.rng.uniform(0, two_pi);
        }
        for (float r = run.rng.uniform(r_min, r_max); r >= 12; r -= 2) {
            const Position p{hero.x + r * std::cos(angle), hero.y + r * std::sin(angle), 0};
            const float from_centre = std::sqrt(distance2_xy(p, centre));
            if (from_centre > zone_radius + 18) continue;
            const auto h = ground.height_at(p.x, p.y);
            if (!h) continue;
            if (std::fabs(*h - hero.z) > (from_centre <= zone_radius ? 25.0f : 8.0f)) continue;
            if (ground.has_walk_cells() && ground.blocked(p.x, p.y)) continue;
            return {p.x, p.y, *h};
        }
    }
    return ring_point_near_hero(run, r_min, r_max);
}

float enemy_spawn_health(const Run& run, const content::EnemyKindDef& kind) {
    const float t = run.clock / 60;
    const float base = run.zone->scaling * run.difficulty_multiplier;
    const float k = kind.elite ? 0.00594f : 0.00704f;
    const float h = kind.elite ? 4.8f : 4.95f;
    const float late = std::clamp(t / 20, 0.0f, 1.0f);
    return static_cast<float>(run.start.options.health) / 100 * std::pow(1.22f, overtime_minutes(run)) *
           health_curve(t, base, k) * h * kind.health_factor * (1 + run.zone->second_scaling * late * late);
}

float enemy_spawn_damage(const Run& run, const content::EnemyKindDef& kind) {
    const float t = run.clock / 60;
    const float base = run.zone->scaling * run.difficulty_multiplier;
    const float d = kind.elite ? 1.0f : 1.25f;
    return static_cast<float>(run.start.options.damage) / 100 * std::pow(1.096f, overtime_minutes(run)) *
           std::sqrt(base) * (1 + 0.07f * t + 0.015f * t * t + 0.0002f * t * t * t) * d * kind.damage_factor;
}

Spawned spawn_enemy(Run& run, size_t kind_index, std::optional<Position> at) {
    const auto live = static_cast<uint32_t>(
        std::count_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.alive(); }));
    if (live >= live_enemy_cap(run)) return {};
    const auto kinds = run.zone->enemies;
    const content::EnemyKindDef& kind = kinds[std::min(kind_index, kinds.size() - 1)];
    const Position p = at ? *at : pick_spawn_point(run, 26, 36, 0.5f);

    Enemy e;
    e.kind = &kind;
    e.health = e.max_health = enemy_spawn_health(run, kind);
    e.damage = enemy_spawn_damage(run, kind);
    e.speed = static_cast<float>(run.start.options.speed) / 100 * 1.05f * kind.speed;
    e.reach = 1.2f * kind.scale + 2.2f;
    e.scale = kind.scale;
    e.attack_interval = kind.attack_interval;
    e.attack_timer = kind.attack_interval / 2;
    e.elite = kind.elite;
    e.move = {p, p, run.clock, 0};
    e.facing = run.rng.uniform(0, two_pi);
    e.guid = next_creature_guid(run, kind.entry);
    spawn_creature_object(run, e.guid, kind.entry, kind.display, kind.elite, p, kind.scale, e.max_health);
    e.next_think_at = run.clock + run.rng.uniform(0, 0.3f);
    run.enemies.push_back(std::move(e));
    return {true, run.enemies.back().guid};
}

}  // namespace tessmar::rogue::game

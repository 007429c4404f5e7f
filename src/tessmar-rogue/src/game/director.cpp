#include <algorithm>
#include <cmath>

#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/movement.hpp"

namespace tessmar::rogue::game {
namespace {

void track_hero_velocity(Run& run, float step) {
    if (step > 0) {
        const float vx = (run.position.x - run.last_position.x) / step;
        const float vy = (run.position.y - run.last_position.y) / step;
        if (std::sqrt(vx * vx + vy * vy) < 40) {
            const float k = 1 - std::exp(-step);
            run.velocity_x += (vx - run.velocity_x) * k;
            run.velocity_y += (vy - run.velocity_y) * k;
        }
    }
    run.last_position = run.position;
}

void relocate_stragglers(Run& run) {
    int moved = 0;
    for (Enemy& e : run.enemies) {
        if (moved == 4) break;
        if (!e.alive() || !e.kind || e.boss) continue;
        if (distance2_xy(e.move.at(run.clock), run.position) <= 3025) continue;
        const Position p = pick_spawn_point(run, 26, 36, 1);
        e.move = {p, p, run.clock, 0};
        e.next_think_at = run.clock;
        e.casting_until.reset();
        ++run.move_sequence;
        run.packets.push_back(proto::build_monster_move_stop(e.guid, p, run.move_sequence));
        ++moved;
    }
}

float boss_factor(const Run& run) {
    float f = 1;
    for (const Enemy& e : run.enemies) {
        if (e.boss && e.alive()) f = std::min(f, e.boss->final ? 0.3f : 0.45f);
    }
    return f;
}

std::vector<size_t> normal_pool(const Run& run, float minutes) {
    std::vector<size_t> pool;
    const auto kinds = run.zone->enemies;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (!kinds[i].elite && kinds[i].unlock_minute <= minutes) pool.push_back(i);
    }
    return pool;
}

void spend_budget(Run& run, float step, float minutes, std::span<const size_t> pool) {
    run.kill_memory *= std::exp(-step / 12);
    const float density = static_cast<float>(run.start.options.density) / 100;
    const float base_rate = (0.32f * minutes + 0.9f + 0.025f * minutes * minutes) * 0.6f * density;
    float endless = 1;
    if (run.endless) {
        endless = run.final_boss_down ? 1.5f + 0.1f * std::max(0.0f, (run.clock - run.final_boss_down_at) / 60) : 1.5f;
    }
    const float rate = base_rate * boss_factor(run) * endless;
    const float catch_up = std::clamp(run.kill_memory / 12 * 1.25f / std::max(rate, 0.001f), 1.0f, 3.0f);
    run.spawn_budget += rate * catch_up * step;
    if (pool.empty()) return;
    for (int i = 0; i < 8 && run.spawn_budget >= 1; ++i) {
        const size_t kind = pick_enemy_kind(run, pool, minutes);
        const float cost = run.zone->enemies[kind].spawn_cost;
        if (cost > run.spawn_budget) break;
        if (!spawn_enemy(run, kind, std::nullopt).spawned) {
            run.spawn_budget = std::min(run.spawn_budget, cost);
            break;
        }
        run.spawn_budget -= cost;
    }
}

void top_up(Run& run, float minutes, std::span<const size_t> pool) {
    if (pool.empty()) return;
    const float density = static_cast<float>(run.start.options.density) / 100;
    const auto wanted = static_cast<int64_t>(std::min(density * (1.6f * minutes + 4) * boss_factor(run), density * 36));
    const auto present = std::count_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) {
        return e.alive() && e.kind && !e.kind->elite && !e.boss;
    });
    const int64_t missing = std::max<int64_t>(wanted - present, 0);
    const auto count = std::min<int64_t>(missing, 3 * static_cast<int64_t>(std::ceil(density)));
    for (int64_t i = 0; i < count; ++i) {
        if (!spawn_enemy(run, pick_enemy_kind(run, pool, minutes), std::nullopt).spawned) break;
    }
}

void elite_timer(Run& run, float minutes) {
    if (run.clock < run.next_elite_at) return;
    std::vector<size_t> pool;
    const auto kinds = run.zone->enemies;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].elite && kinds[i].unlock_minute <= minutes) pool.push_back(i);
    }
    const uint64_t pick = run.rng.below(std::max<size_t>(pool.size(), 1));
    if (!pool.empty()) {
        const content::EnemyKindDef& kind = kinds[pool[pick]];
        (void)spawn_enemy(run, pool[pick], std::nullopt);
        run.packets.push_back(proto::build_chat_boss_emote(
            content::enemy_kind_display_name(kind, run.translate),
            content::translated_or(run.translate, "%s approaches!", "%s approaches!")));
    }
    run.next_elite_at = run.clock + std::max(55 - 2.5f * minutes, 25.0f);
}

// Each of the zone's bosses enters at its minute, in order.
void boss_timer(Run& run) {
    const auto bosses = run.zone->bosses;
    while (run.next_boss < bosses.size() && run.clock >= bosses[run.next_boss].entry_minute * 60) {
        spawn_boss(run, bosses[run.next_boss]);
        ++run.next_boss;
    }
}

}  // namespace

void director_step(Run& run, float step) {
    const float minutes = run.clock / 60;
    track_hero_velocity(run, step);
    relocate_stragglers(run);
    const std::vector<size_t> pool = normal_pool(run, minutes);
    spend_budget(run, step, minutes, pool);
    top_up(run, minutes, pool);
    elite_timer(run, minutes);
    boss_timer(run);
}

}  // namespace tessmar::rogue::game

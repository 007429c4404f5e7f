// The enemies' part of a step: periodic damage the hero placed on them, chasing the hero, and
// striking when in reach. Dead enemies leave the field a few seconds after they fell.

#include <algorithm>
#include <cmath>

#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/game/hero_damage.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/proto/movement.hpp"
#include "tessmar/rogue/proto/objects.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr float corpse_seconds = 5;
constexpr float think_interval = 0.5f;

void tick_periodic(Run& run, Guid guid) {
    for (;;) {
        Enemy* e = find_enemy(run, guid);
        if (!e || !e->alive()) return;
        auto due = std::find_if(e->effects.begin(), e->effects.end(),
                                [&](const EnemyPeriodic& p) { return p.ticks_left > 0 && p.next_tick_at <= run.clock; });
        if (due == e->effects.end()) return;
        const EnemyPeriodic p = *due;
        --due->ticks_left;
        due->next_tick_at += due->period;
        run.damage_source = 0;
        damage_enemy(run, {guid, p.spell, p.school, false, true, p.damage_per_tick});
        if (p.leech > 0) run.health = std::min(run.health + p.damage_per_tick * p.leech, run.stats.max_health);
    }
}

void strike_hero(Run& run, const Enemy& e) {
    const float amount = run.clock < e.weakened_until ? e.damage * (1 - e.weaken) : e.damage;
    hero_take_damage(run, e.guid, true, amount);
}

void chase(Run& run, Enemy& e) {
    const Position here = e.move.at(run.clock);
    const float dx = run.position.x - here.x;
    const float dy = run.position.y - here.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    e.next_think_at = run.clock + think_interval;
    e.facing = std::atan2(dy, dx);
    const float speed = e.speed * (run.clock < e.slowed_until ? std::max(1 - e.slow, 0.0f) : 1.0f);
    if (dist <= e.reach * 0.8f || speed <= 0) {
        e.move = {here, here, run.clock, 0};
        return;
    }
    const float travel = dist - e.reach * 0.8f;
    const Position to{here.x + dx / dist * travel, here.y + dy / dist * travel,
                      run.ground->height_or_default(here.x + dx / dist * travel, here.y + dy / dist * travel)};
    e.move = {here, to, run.clock, travel / speed};
    ++run.move_sequence;
    run.packets.push_back(proto::build_monster_move_path(e.guid, here, to, run.move_sequence,
                                                         static_cast<uint32_t>(travel / speed * 1000)));
}

}  // namespace

void enemies_step(Run& run, float step) {
    for (size_t i = 0; i < run.enemies.size() && run.phase == RunPhase::playing; ++i) {
        const Guid guid = run.enemies[i].guid;
        if (!run.enemies[i].alive()) continue;
        tick_periodic(run, guid);
        Enemy& e = run.enemies[i];
        if (!e.alive()) continue;
        if (run.clock < e.stunned_until || run.clock < e.polymorphed_until) continue;
        if (run.clock >= e.next_think_at) chase(run, e);
        const bool in_reach = distance2_xy(e.move.at(run.clock), run.position) <= e.reach * e.reach;
        e.attack_timer -= step;
        if (in_reach && e.attack_timer <= 0 && run.clock >= e.fleeing_until) {
            e.attack_timer = e.attack_interval;
            strike_hero(run, e);
        }
    }
    std::erase_if(run.enemies, [&](const Enemy& e) {
        if (!e.died_at || run.clock - *e.died_at < corpse_seconds) return false;
        run.packets.push_back(proto::build_destroy_object(e.guid));
        return true;
    });
}

}  // namespace tessmar::rogue::game

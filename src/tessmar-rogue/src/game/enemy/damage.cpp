#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/json_quote.hpp"
#include "tessmar/rogue/proto/movement.hpp"
#include "tessmar/rogue/proto/spells.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint16_t field_target = 16;
constexpr uint16_t field_health = 22;
constexpr uint16_t field_max_health = 28;

uint32_t shown_spell(uint32_t spell) {
    switch (spell) {
        case 16038: return 8349;
        case 14186: return 2098;
        case 5308: return 20647;
        default: return spell;
    }
}

void send_enemy_fields(Run& run, Guid guid, const proto::FieldValues& fields) {
    proto::UpdateBatch batch;
    proto::update_values_block(batch, guid, fields);
    run.packets.push_back(proto::update_batch_finish(batch));
}

void heal_hero_by(Run& run, float amount, std::string_view name, std::string_view icon) {
    const float before = run.health;
    run.health = std::min(run.health + amount, run.stats.max_health);
    if (run.health <= before) return;
    meter_add(run.healing_meter, {content::translated_or(run.translate, name, name), std::string(icon), false},
              static_cast<double>(run.health - before));
    set_hero_field(run, field_health, saturate_u32(std::ceil(std::max(run.health, 0.0f))));
    set_hero_field(run, field_max_health, saturate_u32(std::ceil(run.stats.max_health)));
}

float damage_multiplier(const Run& run, const Enemy* e) {
    if (!e) return 1;
    float m = 1;
    const float now = run.clock;
    if (now < e->stunned_until || now < e->slowed_until || now < e->fleeing_until) m += effect_bonus_sum(run, 18);
    if (e->boss || e->elite) m += effect_bonus_sum(run, 19);
    if (e->health < 0.3f * e->max_health) m += effect_bonus_sum(run, 20);
    if (!e->effects.empty()) m += effect_bonus_sum(run, 21);
    if (now < e->vulnerable_until) m += e->vulnerability;
    if (run.shield > 0) m += effect_bonus_sum(run, 28);
    return m;
}

void boss_death(Run& run, Enemy& e, Position at) {
    const bool another_alive = std::any_of(run.enemies.begin(), run.enemies.end(),
                                           [&](const Enemy& o) { return &o != &e && o.boss && o.alive(); });
    if (!another_alive && run.boss_meter_state == 0) {
        run.boss_meter_state = 1;
        run.boss_fight_ended = run.clock;
    }
    ++run.bosses_killed;
    const std::string name = content::boss_display_name(*e.boss, run.translate);
    run.packets.push_back(proto::build_chat_monster_yell(
        e.guid, name, content::translated_or(run.translate, "Impossible...", "Impossible...")));
    run.events.push_back(fmt::format(R"({{"type":"bossdown","name":{}}})", proto::json_quote(name)));
    drop_pickup(run, 0, 20 * run.bosses_killed + 60, at);
    drop_pickup(run, 1, 20 * run.bosses_killed + 40, {at.x + 2, at.y, at.z});
    if (!run.magnet_schedule.empty() && run.magnet_schedule.front().first <= run.clock) {
        run.magnet_schedule.erase(run.magnet_schedule.begin());
        drop_pickup(run, 3, 1, {at.x - 2, at.y + 1.5f, at.z});
    }
    if (e.boss->final && !run.final_boss_down) {
        run.final_boss_down = true;
        run.final_boss_down_at = run.clock;
    }
}

void kind_death(Run& run, const Enemy& e, Position at) {
    const content::EnemyKindDef& kind = *e.kind;
    const float g = 1.65f / (static_cast<float>(std::max<uint16_t>(run.start.options.density, 1)) / 100);
    uint32_t xp = kind.experience;
    if (!kind.elite) {
        run.kill_memory += kind.spawn_cost;
        const float u = run.rng.chance();
        const float value = static_cast<float>(kind.experience) * g;
        const float whole = std::floor(value);
        xp = static_cast<uint32_t>(whole) + (u < value - whole ? 1 : 0);
    }
    if (xp > 0) drop_pickup(run, 0, xp, at);
    const float money_chance = kind.elite ? 1.0f : 0.1f * g;
    if (run.rng.chance() < money_chance) {
        const uint32_t money = kind.elite ? 15 : 2 + static_cast<uint32_t>(run.rng.below(3));
        drop_pickup(run, 1, money, {at.x + 0.8f, at.y + 0.8f, at.z});
    }
    if (kind.elite) {
        const float x = at.x + 2;
        const float y = at.y - 1;
        drop_pickup(run, 2, 1, {x, y, run.ground->height_or_default(x, y)});
    }
}

}  // namespace

float hero_leech(const Run& run) {
    float leech = run.cls->leech + effect_bonus_sum(run, 14);
    for (const EffectStack& st : run.stacks) {
        if (st.ends_at <= run.clock || st.effect >= run.effects.size()) continue;
        const HeroEffect& e = run.effects[st.effect];
        if (e.kind == 15 && e.sub_kind == 14) leech += static_cast<float>(st.stacks) * e.a;
    }
    return leech;
}

void drop_pickup(Run& run, uint32_t kind, uint32_t amount, Position at) {
    run.pickups.push_back({kind, amount, at});
}

void damage_enemy(Run& run, const Hit& hit) {
    if (run.phase != RunPhase::playing) return;
    const float m = damage_multiplier(run, find_enemy(run, hit.target));
    const auto target = std::find_if(run.enemies.begin(), run.enemies.end(),
                                     [&](const Enemy& e) { return e.guid == hit.target && e.alive(); });
    if (target == run.enemies.end()) return;
    Enemy& e = *target;
    const float dealt = std::max(m * hit.amount, 1.0f);
    const float old_health = e.health;
    e.health -= dealt;
    const float effective = std::min(dealt, std::max(old_health, 0.0f));
    const Position at = e.move.at(run.clock);

    run.damage_dealt += dealt;
    run.spell_damage[hit.spell] += dealt;
    const MeterSource source = meter_source_for_spell(run, hit.spell);
    meter_add(run.damage_meter, source, effective);
    if (e.boss) {
        if (run.boss_meter_state != 0) {
            run.boss_meter_state = 0;
            run.boss_fight_started = run.clock;
            run.boss_meter.clear();
        }
        meter_add(run.boss_meter, source, effective);
    }

    if (!hit.silent && hit.spell != 0) {
        run.packets.push_back(proto::build_spell_damage_log(e.guid, run.hero_guid, shown_spell(hit.spell),
                                                            saturate_u32(dealt), hit.school, hit.crit));
    }
    proto::FieldValues health;
    proto::update_fields_set(health, field_health, saturate_u32(std::ceil(std::max(e.health, 0.0f))));
    send_enemy_fields(run, e.guid, health);

    const float leech = hero_leech(run);
    if (leech > 0) heal_hero_by(run, dealt * leech, "Leech", "Spell_Shadow_LifeDrain02");

    if (e.health > 0) return;
    if (e.move.duration > 0 && e.move.started + e.move.duration > run.clock) {
        const Position stop{at.x, at.y, run.ground->height_or_default(at.x, at.y)};
        run.packets.push_back(proto::build_monster_move_stop(e.guid, stop, run.move_sequence++));
    }
    e.move = {at, at, run.clock, 0};
    e.died_at = run.clock;
    e.effects.clear();
    proto::FieldValues dead;
    proto::update_fields_set(dead, field_health, 0);
    proto::update_fields_set_u64(dead, field_target, 0);
    send_enemy_fields(run, e.guid, dead);
    ++run.kills;
    if (e.elite) ++run.elites_killed;
    if (run.stats.heal_per_kill > 0) heal_hero_by(run, run.stats.heal_per_kill, "Healing on Kill", "Spell_Shadow_DeathPact");
    if (e.boss) {
        boss_death(run, e, at);
    } else if (e.kind) {
        kind_death(run, e, at);
    }
}

}  // namespace tessmar::rogue::game

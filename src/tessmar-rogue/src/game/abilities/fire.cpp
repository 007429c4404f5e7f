// [SECTION] index: common steps, targeting, effects on hits, kinds that hit at once, the
// delivered kinds (bolts, missiles, chains, afflictions), self and placed kinds.

#include <algorithm>
#include <cmath>

#include "tessmar/rogue/game/ability_fire.hpp"
#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/proto/spells.hpp"

namespace tessmar::rogue::game {
namespace {

using content::AbilityKind;
using content::EffectKind;

// [SECTION] common steps

void record_cast(Run& run, uint32_t spell) {
    for (auto* list : {&run.cast_spells, &run.cast_spells_seen}) {
        if (std::find(list->begin(), list->end(), spell) == list->end()) list->push_back(spell);
    }
}

float base_damage(const Run& run, const AbilitySlot& slot) {
    const content::AbilityDef& def = *slot.def;
    const bool area = def.kind == AbilityKind::nova || def.kind == AbilityKind::ground || def.kind == AbilityKind::cone;
    const float f = area ? 0.5f : 1.0f;
    const float share = def.damage > 0 ? slot.jewelry.health_share * run.stats.max_health : 0.0f;
    return (share + def.damage * 1.4f * slot.power * slot.jewelry.power * f) * run.stats.damage;
}

uint32_t target_count(const Run& run, const AbilitySlot& slot) {
    if (slot.def->targets == 0) return 1;
    return slot.def->targets + slot.extra_targets + slot.jewelry.extra_targets + run.stats.extra_projectiles;
}

Enemy* live_enemy(Run& run, Guid guid) {
    for (Enemy& e : run.enemies) {
        if (e.guid == guid && e.alive()) return &e;
    }
    return nullptr;
}

struct Effect {
    EffectKind kind = EffectKind::none;
    float strength = 0;
    float duration = 0;
};

Effect slot_effect(const AbilitySlot& slot) {
    const content::AbilityDef& def = *slot.def;
    switch (def.effect) {
        case EffectKind::slow:
            return {def.effect, def.evalue, def.edur * slot.jewelry.duration};
        case EffectKind::root: case EffectKind::stun: case EffectKind::shield: case EffectKind::empower:
        case EffectKind::haste:
            return {def.effect, def.evalue * slot.jewelry.effect, def.edur};
        case EffectKind::weaken:
            return {def.effect, std::min(def.evalue * slot.jewelry.effect, 0.9f), def.edur * slot.jewelry.duration};
        default:
            return {def.effect, def.evalue, def.edur};
    }
}

void heal_hero(Run& run, float amount) { run.health = std::min(run.health + std::max(amount, 0.0f), run.stats.max_health); }

// [SECTION] effects on hits

void apply_ability_effect(Run& run, Guid guid, const Effect& fx, float damage) {
    Enemy* e = live_enemy(run, guid);
    const float now = run.clock;
    switch (fx.kind) {
        case EffectKind::slow:
            if (e) {
                e->slow = std::max(e->slow, fx.strength);
                e->slowed_until = std::max(e->slowed_until, now + fx.duration);
            }
            break;
        case EffectKind::root:
            if (e) {
                e->slow = 1;
                e->slowed_until = std::max(e->slowed_until, now + fx.strength);
            }
            break;
        case EffectKind::stun:
            if (e && now >= e->stun_immune_until && now >= e->stunned_until) {
                e->stunned_at = now;
                e->stunned_until = now + fx.strength;
            }
            break;
        case EffectKind::fear:
            if (e && !e->boss) e->fleeing_until = std::max(e->fleeing_until, now + fx.strength);
            break;
        case EffectKind::weaken:
            if (e) {
                e->weaken = fx.strength;
                e->weakened_until = now + fx.duration;
            }
            break;
        case EffectKind::drain:
            heal_hero(run, damage * fx.strength);
            break;
        case EffectKind::heal:
            heal_hero(run, fx.strength * run.stats.max_health);
            break;
        case EffectKind::shield:
            run.shield += fx.strength * run.stats.max_health;
            break;
        default:
            break;
    }
}

void hit_target(Run& run, const AbilitySlot& slot, Guid guid, float damage) {
    const bool crit = run.stats.crit > run.rng.chance();
    if (crit) damage *= run.stats.crit_multiplier;
    damage_enemy(run, {guid, slot.def->spell, static_cast<uint8_t>(slot.def->school), crit, false, damage});
    apply_ability_effect(run, guid, slot_effect(slot), damage);
}

void queue_cast(Run& run, const AbilitySlot& slot, std::span<const Guid> hits, const proto::SpellTarget& target) {
    run.packets.push_back(proto::build_spell_go(run.hero_guid, slot.def->spell, hits, target, {}));
}

int target_class(const Run& run, const Enemy& e) {
    if (run.clock < e.active_from) return 3;
    if (e.boss) return 0;
    return e.elite ? 1 : 2;
}

// [SECTION] the kinds

bool fire_area(Run& run, const AbilitySlot& slot, float damage) {
    const content::AbilityDef& def = *slot.def;
    const float radius = ability_reach(run, slot, def.radius);
    const auto targets = enemies_in_radius(run, run.position, {}, radius);
    if (targets.empty() && def.effect != EffectKind::heal) return false;
    queue_cast(run, slot, targets, proto::SpellTargetNone{});
    for (Guid g : targets) hit_target(run, slot, g, damage);
    if (def.effect == EffectKind::heal) heal_hero(run, def.evalue * run.stats.max_health);
    return true;
}

bool fire_cone(Run& run, const AbilitySlot& slot, float damage) {
    const float reach = ability_reach(run, slot, slot.def->range);
    const float fx = std::cos(run.facing);
    const float fy = std::sin(run.facing);
    std::vector<Guid> targets;
    for (const Enemy& e : run.enemies) {
        if (!e.alive()) continue;
        const Position p = e.move.at(run.clock);
        const float dx = p.x - run.position.x;
        const float dy = p.y - run.position.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d <= 0.01f || d > reach) continue;
        if ((dx * fx + dy * fy) / d > 0.5f) targets.push_back(e.guid);
    }
    if (targets.empty()) return false;
    queue_cast(run, slot, targets, proto::SpellTargetNone{});
    for (Guid g : targets) hit_target(run, slot, g, damage);
    return true;
}

float health_share(const Enemy& e) { return e.max_health > 0 ? e.health / e.max_health : 0; }

bool fire_strike(Run& run, const AbilitySlot& slot, float damage, uint32_t n) {
    const bool execute = slot.def->kind == AbilityKind::execute;
    std::vector<Guid> candidates = ability_targets(run, run.position, slot.def->range);
    if (candidates.empty()) return false;
    if (execute) {
        const auto rank = [&](Guid g) {
            const Enemy& e = *live_enemy(run, g);
            const int cls = target_class(run, e);
            if (cls == 3) return 4;
            if (cls < 2) return cls;
            return health_share(e) < 0.3f ? 2 : 3;
        };
        std::stable_sort(candidates.begin(), candidates.end(), [&](Guid a, Guid b) {
            const int ra = rank(a);
            const int rb = rank(b);
            if (ra != rb) return ra < rb;
            return ra == 2 && health_share(*live_enemy(run, a)) < health_share(*live_enemy(run, b));
        });
    }
    candidates.resize(std::min<size_t>(n, candidates.size()));
    queue_cast(run, slot, candidates, proto::SpellTargetUnit{candidates.front()});
    for (Guid g : candidates) {
        Enemy* e = live_enemy(run, g);
        if (!e) continue;
        const float d = execute && health_share(*e) < 0.3f ? damage * 2 : damage;
        hit_target(run, slot, g, d);
    }
    return true;
}

// Bolts land at once on their first targets, each hit with its own cast packet.
bool fire_bolt(Run& run, const AbilitySlot& slot, float damage, uint32_t n) {
    std::vector<Guid> targets = ability_targets(run, run.position, slot.def->range);
    if (targets.empty()) return false;
    targets.resize(std::min<size_t>(n, targets.size()));
    for (Guid g : targets) {
        queue_cast(run, slot, std::span<const Guid>(&g, 1), proto::SpellTargetUnit{g});
        hit_target(run, slot, g, damage);
    }
    return true;
}

bool fire_missiles(Run& run, const AbilitySlot& slot, float damage, uint32_t n) {
    const auto pool = enemies_in_radius(run, run.position, {}, slot.def->range);
    if (pool.empty()) return false;
    for (uint32_t i = 0; i < n; ++i) {
        const Guid g = pool[run.rng.below(pool.size())];
        if (!live_enemy(run, g)) continue;
        queue_cast(run, slot, std::span<const Guid>(&g, 1), proto::SpellTargetUnit{g});
        hit_target(run, slot, g, damage);
    }
    return true;
}

bool fire_chain(Run& run, const AbilitySlot& slot, float damage, uint32_t n) {
    const auto first = ability_targets(run, run.position, slot.def->range);
    if (first.empty()) return false;
    std::vector<Guid> hits{first.front()};
    const float jump = ability_reach(run, slot, slot.def->radius);
    while (hits.size() < n) {
        const Enemy* last = live_enemy(run, hits.back());
        if (!last) break;
        const auto next = enemies_in_radius(run, last->move.at(run.clock), hits, jump);
        if (next.empty()) break;
        hits.push_back(next.front());
    }
    queue_cast(run, slot, hits, proto::SpellTargetUnit{hits.front()});
    float d = damage;
    for (Guid g : hits) {
        hit_target(run, slot, g, d);
        d *= 0.92f;
    }
    return true;
}

bool fire_affliction(Run& run, const AbilitySlot& slot, float damage, uint32_t n) {
    std::vector<Guid> targets = ability_targets(run, run.position, slot.def->range);
    if (targets.empty()) return false;
    targets.resize(std::min<size_t>(n, targets.size()));
    const uint32_t ticks = std::max(slot.def->ticks, 1u);
    const float duration = std::max(effective_duration(slot), 0.1f);
    const uint32_t stack_limit = std::min(run.stats.dot_stacks, 3u) + 1;
    for (Guid g : targets) {
        Enemy* e = live_enemy(run, g);
        if (!e) continue;
        queue_cast(run, slot, std::span<const Guid>(&g, 1), proto::SpellTargetUnit{g});
        auto& fx = e->effects;
        std::erase_if(fx, [&](const EnemyPeriodic& p) { return p.spell == slot.def->spell && p.ticks_left == 0; });
        while (std::count_if(fx.begin(), fx.end(), [&](const EnemyPeriodic& p) { return p.spell == slot.def->spell; }) >=
               static_cast<long>(stack_limit)) {
            auto fewest = fx.end();
            for (auto it = fx.begin(); it != fx.end(); ++it) {
                if (it->spell == slot.def->spell && (fewest == fx.end() || it->ticks_left < fewest->ticks_left)) fewest = it;
            }
            fx.erase(fewest);
        }
        const float period = duration / static_cast<float>(ticks);
        fx.push_back({0, 0, slot.def->spell, damage / static_cast<float>(ticks), period, run.clock + period, ticks,
                      ticks, slot.def->effect == EffectKind::drain ? slot.def->evalue : 0.0f,
                      static_cast<uint8_t>(slot.def->school)});
        apply_ability_effect(run, g, slot_effect(slot), 0);
    }
    return true;
}

bool fire_self(Run& run, const AbilitySlot& slot) {
    const Effect fx = slot_effect(slot);
    const float until = run.clock + effective_duration(slot);
    switch (fx.kind) {
        case EffectKind::heal:
            if (run.health >= run.stats.max_health) return false;
            heal_hero(run, fx.strength * slot.power * run.stats.max_health);
            break;
        case EffectKind::shield:
            run.shield = std::max(run.shield, fx.strength * slot.power * run.stats.max_health);
            break;
        case EffectKind::empower:
            run.buffs.push_back({slot.def->spell, 8, fx.strength, until});
            hero_stats_recalc(run);
            break;
        case EffectKind::haste:
            run.buffs.push_back({slot.def->spell, 9, fx.strength, until});
            hero_stats_recalc(run);
            break;
        case EffectKind::immunity:
            run.buffs.push_back({slot.def->spell, 11, 0, until});
            break;
        case EffectKind::thorns:
            run.buffs.push_back({slot.def->spell, 12, fx.strength * slot.power, until});
            break;
        default:
            return false;
    }
    queue_cast(run, slot, std::span<const Guid>(&run.hero_guid, 1), proto::SpellTargetUnit{run.hero_guid});
    return true;
}

// Placed kinds land as one area hit: at the thickest spot in range, or at the hero's feet.
bool fire_placed(Run& run, const AbilitySlot& slot, float damage) {
    const content::AbilityDef& def = *slot.def;
    Position centre = run.position;
    if (def.range > 0) {
        const auto near = ability_targets(run, run.position, def.range);
        if (near.empty()) return false;
        centre = live_enemy(run, near.front())->move.at(run.clock);
    }
    const float radius = ability_reach(run, slot, def.radius > 0 ? def.radius : 8.0f);
    const auto targets = enemies_in_radius(run, centre, {}, radius);
    if (targets.empty()) return false;
    queue_cast(run, slot, targets, proto::SpellTargetPoint{centre});
    for (Guid g : targets) hit_target(run, slot, g, damage);
    return true;
}

}  // namespace

std::vector<Guid> enemies_in_radius(const Run& run, Position centre, std::span<const Guid> excluded, float radius) {
    std::vector<std::pair<float, Guid>> found;
    const float r2 = radius * radius;
    for (const Enemy& e : run.enemies) {
        if (!e.alive() || std::find(excluded.begin(), excluded.end(), e.guid) != excluded.end()) continue;
        const float d2 = distance2_xy(e.move.at(run.clock), centre);
        if (d2 <= r2) found.emplace_back(d2, e.guid);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Guid> out;
    out.reserve(found.size());
    for (const auto& [d2, g] : found) out.push_back(g);
    return out;
}

std::vector<Guid> ability_targets(const Run& run, Position centre, float range) {
    std::vector<const Enemy*> near;
    for (Guid g : enemies_in_radius(run, centre, {}, range)) {
        for (const Enemy& e : run.enemies) {
            if (e.guid == g && e.alive()) {
                near.push_back(&e);
                break;
            }
        }
    }
    std::stable_sort(near.begin(), near.end(),
                     [&](const Enemy* a, const Enemy* b) { return target_class(run, *a) < target_class(run, *b); });
    std::vector<Guid> out;
    std::vector<const Enemy*> normal, inactive;
    for (const Enemy* e : near) {
        const int cls = target_class(run, *e);
        if (cls < 2) out.push_back(e->guid);
        if (cls == 2) normal.push_back(e);
        if (cls == 3) inactive.push_back(e);
    }
    if (!normal.empty()) {
        const Position first = normal.front()->move.at(run.clock);
        std::vector<const Enemy*> cluster, rest;
        for (const Enemy* e : normal) {
            (distance2_xy(e->move.at(run.clock), first) <= 36 ? cluster : rest).push_back(e);
        }
        std::stable_sort(cluster.begin(), cluster.end(), [](const Enemy* a, const Enemy* b) { return a->health < b->health; });
        for (const Enemy* e : cluster) out.push_back(e->guid);
        for (const Enemy* e : rest) out.push_back(e->guid);
    }
    for (const Enemy* e : inactive) out.push_back(e->guid);
    return out;
}

float ability_reach(const Run& run, const AbilitySlot& slot, float length) {
    const float l = length * slot.area * slot.jewelry.area * run.stats.area;
    return l > 70 ? 70 + 10 * std::log(1 + (l - 70) / 10) : l;
}

ScaledEffect ability_effect_scaled(const AbilitySlot& slot) {
    const content::AbilityDef& d = *slot.def;
    const auto kind = static_cast<uint32_t>(d.effect);
    switch (d.effect) {
        case EffectKind::slow:
            return {kind, d.evalue, d.edur * slot.duration};
        case EffectKind::root: case EffectKind::stun: case EffectKind::shield: case EffectKind::empower:
        case EffectKind::haste:
            return {kind, d.evalue * slot.power, d.edur};
        case EffectKind::weaken:
            return {kind, std::min(d.evalue * slot.power, 0.9f), d.edur * slot.duration};
        default:
            return {kind, d.evalue, d.edur};
    }
}

float ability_restart_cooldown(const Run& run, const AbilitySlot& slot) {
    float cd = std::max(0.25f, slot.def->cooldown * 1.4f * slot.cooldown * slot.jewelry.cooldown * run.stats.cooldown);
    if (slot.def->effect == EffectKind::immunity) cd += effective_duration(slot);
    return cd;
}

bool fire_ability(Run& run, const AbilitySlot& slot) {
    const content::AbilityDef& def = *slot.def;
    record_cast(run, def.spell);
    const float damage = base_damage(run, slot);
    const uint32_t n = target_count(run, slot);
    switch (def.kind) {
        case AbilityKind::nova: return fire_area(run, slot, damage);
        case AbilityKind::cone: return fire_cone(run, slot, damage);
        case AbilityKind::strike:
        case AbilityKind::execute: return fire_strike(run, slot, damage, n);
        case AbilityKind::bolt: return fire_bolt(run, slot, damage, n);
        case AbilityKind::missiles: return fire_missiles(run, slot, damage, n);
        case AbilityKind::chain: return fire_chain(run, slot, damage, n);
        case AbilityKind::affliction: return fire_affliction(run, slot, damage, n);
        case AbilityKind::self: return fire_self(run, slot);
        case AbilityKind::ground:
        case AbilityKind::totem: return fire_placed(run, slot, damage);
        case AbilityKind::special: return false;
    }
    return false;
}

}  // namespace tessmar::rogue::game

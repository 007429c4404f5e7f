#include "tessmar/rogue/game/run_create.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessmar::rogue::game {
namespace {

// Ability names of the slots: a kind-28 effect may replace the start ability, kind-27 effects
// add theirs, at most six in all.
std::vector<std::string_view> slot_names(const Run& run) {
    std::vector<std::string_view> names;
    const auto first28 = std::find_if(run.effects.begin(), run.effects.end(),
                                      [](const HeroEffect& e) { return e.kind == 28; });
    names.push_back(first28 != run.effects.end() && !first28->ability.empty() ? first28->ability
                                                                             : run.cls->start_ability);
    for (const HeroEffect& e : run.effects) {
        if (e.kind != 27 || e.ability.empty()) continue;
        if (std::find(names.begin(), names.end(), e.ability) != names.end()) continue;
        if (names.size() <= 5) names.push_back(e.ability);
    }
    return names;
}

}  // namespace

Position zone_centre(const Run& run) { return {run.zone->start_x, run.zone->start_y, run.zone->start_z}; }

Run zone_run_create(const StartValues& start, const Ground& ground) {
    Run run;
    run.start = start;
    run.cls = &content::class_info(start.class_id);
    run.race = &content::race_info(start.race_id);
    run.zone_index = content::zone_index_by_key(start.zone_key);
    run.zone = &content::zone_table()[run.zone_index];
    run.rng = RunRandom::from_seed(start.seed);
    run.ground = &ground;

    run.hero_guid = start.hero_guid;
    run.position = {run.zone->start_x, run.zone->start_y,
                    ground.height_at(run.zone->start_x, run.zone->start_y).value_or(ground.default_height())};
    run.facing = run.zone->start_facing;
    run.health = run.cls->max_health;
    run.free_rerolls = 3 + start.reroll_perk;
    run.effects = start.effects;
    run.bonuses = start.bonuses;
    run.racial = content::fresh_ability_instance(content::ability_by_name(run.race->racial_ability));

    std::vector<std::string_view> names = slot_names(run);
    content::ability_instances_from_keys(names, run.slots);
    hero_stats_recalc(run);
    run.health = run.stats.max_health;
    run.hero_fields.clear();
    run.packets.clear();
    return run;
}

Position ring_point_near_hero(Run& run, float min_distance, float max_distance) {
    const Position hero = run.position;
    const Position centre = zone_centre(run);
    const float radius = run.zone->radius;
    const Ground& ground = *run.ground;
    const auto draw = [&] {
        const float a = run.rng.uniform(0, 2 * std::numbers::pi_v<float>);
        const float d = run.rng.uniform(min_distance, max_distance);
        return Position{hero.x + d * std::cos(a), hero.y + d * std::sin(a), 0};
    };
    for (int attempt = 0; attempt < 12; ++attempt) {
        Position p = draw();
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (dist > radius) {
            p.x = centre.x + dx / dist * radius;
            p.y = centre.y + dy / dist * radius;
        }
        if (ground.has_walk_cells() && ground.blocked(p.x, p.y)) continue;
        const auto h = ground.height_at(p.x, p.y);
        if (!h || std::fabs(*h - hero.z) >= 25) continue;
        p.z = *h;
        return p;
    }
    Position p = draw();
    p.z = ground.height_or_default(p.x, p.y);
    return p;
}

}  // namespace tessmar::rogue::game

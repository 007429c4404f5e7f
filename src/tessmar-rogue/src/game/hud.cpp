#include "tessmar/rogue/game/hud.hpp"

#include <algorithm>
#include <array>

#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/json_text.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr std::array<std::string_view, 6> phase_names{"ready", "playing", "choosing", "paused", "dead", "victory"};

float full_cooldown(const Run& run, const AbilitySlot& slot) {
    const content::AbilityDef& d = *slot.def;
    const bool upkeep = d.kind == content::AbilityKind::special;
    if (upkeep && (d.key == "redemption" || d.key == "faerie_fire")) return 0;
    float base = std::max(d.cooldown * 1.4f * slot.cooldown * slot.jewelry.cooldown * run.stats.cooldown, 0.25f);
    if (upkeep) base = std::max(base, content::ability_min_cooldown(d.key)) / std::max(slot.rate, 0.1f);
    return base;
}

std::string ability_json(const Run& run, const AbilitySlot& slot) {
    return JsonObject()
        .str("key", slot.def->key)
        .num("spell", slot.def->spell)
        .str("name", content::ability_display_name(*slot.def, run.translate))
        .str("icon", slot.def->icon)
        .num("rank", slot.rank)
        .num("cd", std::max(slot.timer, 0.0f))
        .num("cdMax", full_cooldown(run, slot))
        .finish();
}

std::string bar_json(const Run& run, const Enemy& e) {
    const std::string name = e.boss ? content::boss_display_name(*e.boss, run.translate)
                                    : content::enemy_kind_display_name(*e.kind, run.translate);
    return JsonObject().str("name", name).num("hp", std::max(e.health, 0.0f)).num("hpMax", e.max_health).finish();
}

std::string boss_meter_json(const Run& run) {
    if (run.boss_meter_state == 2) return "{}";
    const bool live = run.boss_meter_state == 0;
    const float until = live ? run.clock : run.boss_fight_ended;
    return JsonObject()
        .num("dealt", meter_total(run.boss_meter))
        .num("secs", until - run.boss_fight_started)
        .boolean("live", live)
        .raw("lines", meter_rows_json(run.boss_meter))
        .finish();
}

std::string next_boss_json(const Run& run) {
    float seconds = 0;
    bool exists = false;
    if (run.next_boss < run.zone->bosses.size()) {
        seconds = run.zone->bosses[run.next_boss].entry_minute * 60 - run.clock;
        exists = true;
    } else if (run.endless) {
        seconds = run.next_endless_boss_at - run.clock;
        exists = true;
    }
    return exists && seconds > 0 ? json_number_text(seconds) : "null";
}

}  // namespace

uint32_t reroll_cost(uint32_t free_rerolls, uint32_t bought) {
    if (free_rerolls > 0) return 0;
    uint64_t cost = 100;
    for (uint32_t i = 0; i < bought; ++i) {
        cost *= 3;
        if (cost > 4294967295u) return 4294967295u;
    }
    return static_cast<uint32_t>(cost);
}

std::string run_results_json(const Run& run, std::string_view reason) {
    return JsonObject()
        .str("type", reason)
        .num("time", run.clock)
        .num("level", run.level)
        .num("kills", run.kills)
        .num("elites", run.elites_killed)
        .num("guardians", run.guardians_killed)
        .num("bosses", run.bosses_killed)
        .num("damage", run.damage_dealt)
        .num("taken", run.damage_taken)
        .num("gold", run.gold_earned)
        .num("chests", run.caches_opened)
        .str("class", content::class_display_name(*run.cls, run.translate))
        .str("hero", run.start.hero_name)
        .str("race", content::race_display_name(*run.race, run.translate))
        .str("bg", content::zone_display_name(*run.zone, run.translate))
        .boolean("left", run.left)
        .finish();
}

std::string hud_snapshot_json(const Run& run) {
    JsonArray abilities;
    for (const AbilitySlot& slot : run.slots) abilities.push_raw(ability_json(run, slot));
    JsonArray buffs;
    for (const HeroBuff& b : run.buffs) {
        if (b.ends_at > run.clock) buffs.push_raw(JsonObject().num("spell", b.spell).num("left", b.ends_at - run.clock).finish());
    }
    JsonArray bosses;
    const Enemy* current = nullptr;
    for (const Enemy& e : run.enemies) {
        if (!e.boss || !e.alive()) continue;
        bosses.push_raw(bar_json(run, e));
        if (!current) current = &e;
    }
    const auto alive = std::count_if(run.enemies.begin(), run.enemies.end(), [](const Enemy& e) { return e.alive(); });
    const HeroStats& s = run.stats;
    return JsonObject()
        .str("type", "hud")
        .str("phase", phase_names[std::min<size_t>(static_cast<size_t>(run.phase), phase_names.size() - 1)])
        .num("time", run.clock)
        .num("level", run.level)
        .num("xp", run.experience)
        .num("xpNext", level_need(run.level))
        .num("hp", std::max(run.health, 0.0f))
        .num("hpMax", s.max_health)
        .num("shield", run.shield)
        .num("gold", run.gold)
        .num("chestCost", run.chest_price)
        .num("kills", run.kills)
        .num("enemies", static_cast<double>(alive))
        .num("rerolls", run.free_rerolls)
        .num("rerollCost", reroll_cost(run.free_rerolls, run.rerolls_bought))
        .num("storedLevels", run.bank_levels ? run.pending_levelups : 0)
        .num("damage", s.damage)
        .num("cooldown", s.cooldown)
        .num("crit", s.crit)
        .num("speed", s.speed)
        .num("armor", s.armour)
        .num("regen", s.regeneration)
        .num("pickup", s.pickup)
        .boolean("endless", run.endless)
        .raw("abilities", abilities.finish())
        .raw("jewelry", "[]")
        .raw("buffs", buffs.finish())
        .num("dealt", meter_total(run.damage_meter))
        .raw("meter", meter_rows_json(run.damage_meter))
        .num("healed", meter_total(run.healing_meter))
        .raw("healing", meter_rows_json(run.healing_meter))
        .raw("bossMeter", boss_meter_json(run))
        .raw("bosses", bosses.finish())
        .raw("boss", current ? bar_json(run, *current) : "null")
        .raw("nextBoss", next_boss_json(run))
        .finish();
}

}  // namespace tessmar::rogue::game

#include "tessmar/rogue/game/hero_stats.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>

#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/movement.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint16_t field_health = 22;
constexpr uint16_t field_max_health = 28;
constexpr uint16_t field_crit = 1109;
constexpr float run_speed_base = 7.0f;

uint32_t level_tier(float level_offset) {
    const float whole = std::trunc(level_offset);
    const uint32_t l = whole > 0 ? static_cast<uint32_t>(std::min(whole, 4.0e9f)) : 0;
    return std::min((l + 1) / 15, 3u);
}

// The sums the recomputation gathers before it forms the results.
struct Totals {
    HeroStats s;
    float haste = 0;
    float health_multiplier = 1;
    float flat_health = 0;
    float armour_cap = 0.6f;
    float regen_share = 0;
    float damage_per_armour = 0;
    float damage_past_cap = 0;
};

void add_race_bonus(Totals& t, const content::RaceBonus& b) {
    const float v = b.value;
    switch (b.kind) {
        case 0: t.health_multiplier += v; break;
        case 1: t.s.damage += v; break;
        case 2: t.haste += v; break;
        case 3: t.s.speed += v; break;
        case 4: t.s.crit += v; break;
        case 5: t.s.armour += v; break;
        case 6: t.s.regeneration += v; break;
        case 7: t.s.pickup *= 1 + v; break;
        case 8: t.s.experience += v; break;
        case 9: t.s.gold += v; break;
        case 10: t.s.luck += v; break;
        case 11: t.s.heal_per_kill += v; break;
        default: break;
    }
}

void add_upgrade(Totals& t, const StatUpgrade& u) {
    const float v = u.value;
    switch (u.kind) {
        case 0: t.s.damage += v; break;
        case 1: t.haste += v; break;
        case 2: t.flat_health += v; break;
        case 3: t.s.crit += v; break;
        case 4: t.s.crit_multiplier += v; break;
        case 5: t.s.speed += v; break;
        case 6: t.s.armour += v; break;
        case 7: t.s.regeneration += v; break;
        case 8: t.s.pickup *= 1 + v; break;
        case 9: t.s.gold += v; break;
        case 10: t.s.area += v; break;
        case 11: t.s.extra_projectiles += v > 0 ? static_cast<uint32_t>(v) : 0; break;
        case 12: t.s.echo += v; break;
        default: break;
    }
}

void add_stat_bonus(Totals& t, const StatBonus& b) {
    const float v = b.value;
    switch (b.kind) {
        case 0: t.s.damage += v; break;
        case 1: t.haste += v; break;
        case 2: t.health_multiplier += v; break;
        case 3: t.s.crit += v; break;
        case 4: t.s.crit_multiplier += v; break;
        case 5: t.s.armour += v; break;
        case 6: t.s.regeneration += v; break;
        case 7: t.s.speed += v; break;
        case 8: t.s.area += v; break;
        case 9: t.s.pickup *= 1 + v; break;
        case 10: t.s.experience += v; break;
        case 11: t.s.gold += v; break;
        case 12: t.s.luck += v; break;
        case 13: t.s.echo += v; break;
        case 15: t.s.heal_per_kill += v; break;
        case 23: t.s.buff_power += v; break;
        case 24: t.regen_share += v; break;
        case 25: t.damage_per_armour += v; break;
        case 26: t.damage_past_cap += v; break;
        case 27: t.armour_cap += v; break;
        default: break;  // read by other rules
    }
}

// The stat kind a jewel kind raises as a bonus of the same value; 5, 15, 17 and 18 have rules of
// their own (none here).
constexpr std::array<std::optional<uint32_t>, 19> jewel_stat_kinds{
    0u, 1u, 2u, 3u, 4u, std::nullopt, 6u, 8u, 13u, 7u, 9u, 10u, 11u, 12u, 15u, std::nullopt, 23u, std::nullopt,
    std::nullopt};

// A held ring or trinket: v is what its copies grant together, by the row's jewel kind.
void add_jewel(Totals& t, const jewelry::JewelryItem& row, float v) {
    if (row.type == 5) {
        t.s.armour += std::min(v, 3 * row.base);
        t.health_multiplier += 4 * v;
    } else if (row.type == 18) {
        t.s.jewel_kind18 += v;
    } else if (row.type < jewel_stat_kinds.size() && jewel_stat_kinds[row.type]) {
        add_stat_bonus(t, {*jewel_stat_kinds[row.type], v});
    }
}

}  // namespace

HeroStats hero_base_stats(const content::ClassDef& cls, float level_offset) {
    HeroStats s;
    s.max_health = cls.max_health + 9 * level_offset;
    s.damage = 1 + 0.03f * level_offset;
    s.armour = cls.damage_reduction;
    s.regeneration = 0.08f * level_offset + 0.8f;
    s.dot_stacks = level_tier(level_offset);
    return s;
}

void hero_stats_recalc(Run& run) {
    const float level_offset = static_cast<float>(run.level) - 1;
    Totals t;
    t.s = hero_base_stats(*run.cls, level_offset);
    t.s.dot_stacks = std::min(run.level / 15, 3u);

    std::vector<StatBonus> bonuses = run.bonuses;
    for (const EffectStack& st : run.stacks) {
        if (st.ends_at > run.clock && st.effect < run.effects.size() && run.effects[st.effect].kind == 15) {
            const HeroEffect& e = run.effects[st.effect];
            bonuses.push_back({e.sub_kind, static_cast<float>(st.stacks) * e.a});
        }
    }
    for (const jewelry::StatBonusEffect& b : offers::worn_jewelry_build(run.offers).stats) {
        bonuses.push_back({b.stat, b.value});
    }
    for (const content::RaceBonus& b : run.race->bonuses) add_race_bonus(t, b);
    for (const StatUpgrade& u : run.upgrades) add_upgrade(t, u);
    for (const offers::JewelSlot& j : run.offers.jewels) add_jewel(t, *j.row, j.total);
    for (const StatBonus& b : bonuses) add_stat_bonus(t, b);
    for (const HeroBuff& buff : run.buffs) {
        if (buff.ends_at <= run.clock) continue;
        if (buff.kind == 8) t.s.damage += buff.value * (1 + t.s.buff_power);
        if (buff.kind == 9) t.haste += buff.value * (1 + t.s.buff_power);
        if (buff.spell == 23505) t.s.damage += 0.5f;
        if (buff.spell == 23451) t.s.speed += 0.6f;
    }

    HeroStats s = t.s;
    const float m = (run.cls->max_health + 9 * level_offset + t.flat_health) * t.health_multiplier;
    s.max_health = m;
    s.regeneration += t.regen_share * m;
    s.cooldown = 1 / (1 + t.haste);
    const float reduction = std::min(t.s.armour, t.armour_cap);
    s.armour = reduction;
    s.damage = t.s.damage + reduction * t.damage_per_armour / 10 +
               t.damage_past_cap * std::max(t.s.armour - t.armour_cap, 0.0f);
    if (s.crit > 1) {
        s.crit_multiplier += s.crit - 1;
        s.crit = 1;
    }
    s.speed = std::min(s.speed, 2.2f);
    s.jewel_kind18 = std::min(s.jewel_kind18, 0.4f);

    const float previous_max = run.stats.max_health;
    run.stats = s;
    if (m > previous_max) run.health += m - previous_max;
    run.health = std::min(run.health, m);

    const float run_speed = s.speed * run_speed_base;
    if (std::fabs(run_speed - run.last_run_speed) > 0.01f) {
        run.last_run_speed = run_speed;
        run.packets.push_back(proto::build_force_run_speed_change(run.hero_guid, run.speed_change_counter, run_speed));
        ++run.speed_change_counter;
    }
    set_hero_field(run, field_health, saturate_u32(std::ceil(std::max(run.health, 0.0f))));
    set_hero_field(run, field_max_health, saturate_u32(std::ceil(m)));
    set_hero_field(run, field_crit, std::bit_cast<uint32_t>(s.crit * 100));
}

}  // namespace tessmar::rogue::game

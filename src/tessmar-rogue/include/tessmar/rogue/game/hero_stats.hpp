#pragma once
// The hero's derived stats: start values for a class and level, and the recomputation from
// everything that feeds them.

#include <cstdint>

#include "tessmar/rogue/content/heroes.hpp"

namespace tessmar::rogue::game {

struct Run;

struct HeroStats {
    float max_health = 0;
    float damage = 1;
    float cooldown = 1;  // multiplies cooldowns
    float crit = 0.05f;
    float crit_multiplier = 2;
    float speed = 1;
    float pickup = 9;
    float experience = 1;
    float armour = 0;  // damage reduction fraction
    float regeneration = 0.8f;
    float area = 1;
    float luck = 0;
    float gold = 1;
    uint32_t extra_projectiles = 0;
    float echo = 0;
    float heal_per_kill = 0;
    float buff_power = 0;
    uint32_t dot_stacks = 0;  // the level tier
    float jewel_kind18 = 0;
    friend bool operator==(const HeroStats&, const HeroStats&) = default;
};

// The stat block of a class at level offset L (level − 1) before any bonus.
[[nodiscard]] HeroStats hero_base_stats(const content::ClassDef& cls, float level_offset);

// Recomputes the run's hero stats, keeps health within the new maximum, announces a changed
// run speed and writes the health and critical-strike fields.
void hero_stats_recalc(Run& run);

}  // namespace tessmar::rogue::game

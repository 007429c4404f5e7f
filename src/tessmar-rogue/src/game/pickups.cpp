// Collecting what lies within the hero's pickup radius: experience and money.

#include <cmath>

#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/simulation.hpp"

namespace tessmar::rogue::game {

void pickups_step(Run& run) {
    const float r2 = run.stats.pickup * run.stats.pickup;
    std::vector<Pickup> taken;
    std::erase_if(run.pickups, [&](const Pickup& p) {
        if (p.kind > 1 || distance2_xy(p.position, run.position) > r2) return false;
        taken.push_back(p);
        return true;
    });
    for (const Pickup& p : taken) {
        if (p.kind == 0) {
            run_grant_xp(run, saturate_u32(std::round(static_cast<double>(p.amount) * run.stats.experience)));
        } else {
            const uint32_t gold = saturate_u32(std::round(static_cast<double>(p.amount) * run.stats.gold));
            run.gold += gold;
            run.gold_earned += gold;
            set_hero_coinage(run);
        }
    }
}

}  // namespace tessmar::rogue::game

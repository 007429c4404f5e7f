#include "server/run_results.hpp"

#include <algorithm>

namespace tessmar::rogue::server {

RunOutcome run_outcome(const game::Run& run, float multiplier) {
    RunOutcome o;
    o.clock = run.clock;
    o.kills = run.kills;
    o.boss_kills = run.bosses_killed;
    // Endless play only follows a victory.
    o.victory = run.phase == game::RunPhase::victory || run.endless;
    o.zone_index = run.zone_index;
    const auto& options = run.start.options;
    o.options = {options.density, options.health, options.damage, options.speed};
    o.multiplier = multiplier;
    return o;
}

void finish_run(RogueServer& server) {
    if (!server.run || server.run->phase == game::RunPhase::ready) return;
    const auto& run = *server.run;
    const bool saved = server.logged_in_hero_id != UNSAVED_HERO_ID;
    const auto parts = experience_parts(run_outcome(run, saved ? server.talent_multiplier : 0.0f));
    // The gain goes to the class's talent experience once the server keeps the save.
    experience_award(server.awarded_parts, parts);

    if (server.extra_hero && server.extra_hero->id == server.logged_in_hero_id) {
        auto& hero = *server.extra_hero;
        hero.level = std::max(hero.level, run.level);
        hero.best_time = std::max(hero.best_time, game::saturate_u32(run.clock));
    }
    server.closed_once = true;
}

}  // namespace tessmar::rogue::server

#include "server/run_experience.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::server {
namespace {

// Rounded to nearest, ties away from zero, saturating: NaN gives 0.
int64_t rounded(float v) {
    const float r = std::round(v);
    if (std::isnan(r)) return 0;
    if (r <= static_cast<float>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
    if (r >= static_cast<float>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(r);
}

}  // namespace

ExperienceParts experience_parts(const RunOutcome& o) {
    const float density = static_cast<float>(o.options.density) / 100.0f;
    const uint32_t scaled_kills = game::saturate_u32(std::floor(static_cast<float>(o.kills) / density));
    const float time_xp = o.clock / 60.0f * 12.0f;
    const float kill_xp = 0.1f * static_cast<float>(scaled_kills);
    const float boss_xp = 40.0f * static_cast<float>(o.boss_kills);
    const float victory_xp = o.victory ? 200.0f : 0.0f;
    const float zone_factor = 1.0f + 1.6f * static_cast<float>(o.zone_index) / 11.0f;
    const auto total = static_cast<int64_t>(
        game::saturate_u32(std::round(zone_factor * (boss_xp + time_xp + kill_xp + victory_xp))));

    ExperienceParts p{};
    p[0] = rounded(time_xp);
    p[1] = rounded(kill_xp);
    p[2] = 40 * static_cast<int64_t>(o.boss_kills);
    p[3] = o.victory ? 200 : 0;
    p[4] = total - (p[0] + p[1] + p[2] + p[3]);
    const float score = std::min(mods::runmods_score_uncapped(o.options).score, 2.0f);
    p[5] = rounded((score - 1.0f) * static_cast<float>(total));
    p[6] = rounded(static_cast<float>(total + p[5]) * o.multiplier);
    return p;
}

int64_t experience_award(ExperienceParts& awarded, const ExperienceParts& parts) {
    int64_t gained = 0;
    for (size_t i = 0; i < parts.size(); ++i) gained += parts[i] - awarded[i];
    awarded = parts;
    return std::max<int64_t>(gained, 0);
}

}  // namespace tessmar::rogue::server

#include "tessmar/rogue/game/run_summary.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game {

std::string run_summary_line(const Run& run) {
    std::array<float, 13> g{};
    for (const StatUpgrade& u : run.upgrades) {
        if (u.kind < g.size()) g[u.kind] += u.value;
    }
    const float count = g[11];
    const uint32_t gcnt = !(count > 0) ? 0 : count > 4294967040.0f ? 4294967295u : static_cast<uint32_t>(count);
    const auto fx = [&](uint32_t kind) { return effect_bonus_sum(run, kind); };
    const HeroStats& s = run.stats;
    const std::string spaces(13, ' ');
    std::string out;
    auto w = std::back_inserter(out);
    fmt::format_to(w, "hp={};dmg={:.3f};cd={:.3f};crit={:.3f};cm={:.2f};arm={:.3f};reg={:.2f};area={:.3f}", s.max_health,
                   s.damage, s.cooldown, s.crit, s.crit_multiplier, s.armour, s.regeneration, s.area);
    fmt::format_to(w, ";cnt={};echo={:.3f};spd={:.3f};pick={:.1f};xp={:.2f};luck={:.2f};gold={:.2f};heal={:.1f}",
                   s.extra_projectiles, s.echo, s.speed, s.pickup, s.experience, s.luck, s.gold, s.heal_per_kill);
    fmt::format_to(w, ";ghp={};gdmg={:.3f};gcd={:.3f};gcrit={:.3f};gcm={:.2f};garm={:.3f};greg={:.2f};garea={:.3f}",
                   g[2], g[0], g[1], g[3], g[4], g[6], g[7], g[10]);
    fmt::format_to(w, ";gcnt={};gecho={:.3f};gspd={:.3f};gpick={:.3f};ggold={:.3f}", gcnt, g[12], g[5], g[8], g[9]);
    fmt::format_to(w, ";{}lch={:.4f};thn={:.3f};liv={};bp={:.3f};dots={};doth={:.3f};big={:.3f};exe={:.3f}", spaces,
                   hero_leech(run), fx(22), run.lives_left, s.buff_power, std::min(s.dot_stacks, 3u) + 1,
                   s.jewel_kind18, fx(19), fx(20));
    fmt::format_to(w, ";{}cc={:.3f};dotd={:.3f};shd={:.3f};auto={:.3f};pet={:.3f}", spaces, fx(18), fx(21), fx(28),
                   fx(16), fx(17));
    return out;
}

}  // namespace tessmar::rogue::game

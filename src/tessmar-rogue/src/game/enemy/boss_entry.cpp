#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/json_text.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint32_t boss_entry_sound = 8174;

Position boss_place(Run& run) {
    const auto spots = run.zone->boss_spots;
    std::vector<Position> far;
    for (const content::BossSpot& s : spots) {
        const Position p{s.x, s.y, 0};
        if (distance2_xy(p, run.position) >= 400) far.push_back(p);
    }
    Position p;
    if (!far.empty()) {
        p = far[run.rng.below(far.size())];
    } else if (!spots.empty()) {
        float best = -1;
        for (const content::BossSpot& s : spots) {
            const Position c{s.x, s.y, 0};
            const float d = distance2_xy(c, run.position);
            if (d >= best) {
                best = d;
                p = c;
            }
        }
    } else {
        return pick_spawn_point(run, 24, 28, 0);
    }
    p.z = run.ground->height_or_default(p.x, p.y);
    return p;
}

}  // namespace

void spawn_boss(Run& run, const content::BossDef& boss) {
    const Position at = boss_place(run);
    const float overtime = overtime_minutes(run);
    const float base = run.zone->scaling * run.difficulty_multiplier;
    const RunOptions& o = run.start.options;

    Enemy e;
    e.boss = &boss;
    e.health = e.max_health =
        static_cast<float>(o.health) / 100 * std::pow(1.22f, overtime) * (boss.health_factor * 5.75f * base);
    e.damage = static_cast<float>(o.damage) / 100 * std::sqrt(base) * boss.damage_factor * std::pow(1.096f, overtime);
    e.speed = static_cast<float>(o.speed) / 100 * boss.speed;
    e.attack_interval = 2;
    e.attack_timer = 2;
    e.reach = std::min(1.5f * boss.scale + 3.5f, 9.0f);
    e.scale = boss.scale;
    e.guid = next_creature_guid(run, boss.entry);
    spawn_creature_object(run, e.guid, boss.entry, boss.display, true, at, boss.scale, e.max_health);
    e.move = {at, at, run.clock, 0};
    e.next_think_at = run.clock + 1;
    e.stunned_until = run.clock + 1.5f;
    e.stunned_at = run.clock;
    e.elite = true;
    const Guid guid = e.guid;
    run.enemies.push_back(std::move(e));

    const std::string name = content::boss_display_name(boss, run.translate);
    const std::string yell = content::translated_or(run.translate, fmt::format("boss.{}.yell", boss.entry), boss.yell);
    run.packets.push_back(proto::build_chat_monster_yell(guid, name, yell));
    run.packets.push_back(proto::build_chat_boss_emote(
        name, content::translated_or(run.translate, "%s enters the battlefield!", "%s enters the battlefield!")));
    run.packets.push_back(proto::build_play_sound(boss_entry_sound));
    run.events.push_back(JsonObject().str("type", "boss").str("name", name).boolean("final", boss.final).finish());
}

}  // namespace tessmar::rogue::game

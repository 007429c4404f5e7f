#include "tessmar/rogue/game/hero_movement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tessmar/rogue/game/run_create.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/nav/zone_ground.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/movement.hpp"

namespace tessmar::rogue::game {
namespace {

constexpr uint8_t stale_reports_ignored = 12;
constexpr std::string_view battlefield_line = "|cffff4040You cannot leave the battlefield.|r";

// A movement key held (forward, backward, strafing) while not falling.
bool pushing_keys(uint32_t flags) { return (flags & 0xF) != 0 && (flags & 0x1000) == 0; }

// Indoors, holding a movement key without leaving a 0.75 circle for 1.5 s.
bool stuck_test(Run& run, Position p) {
    MovementGuard& g = run.movement_guard;
    if (!run.zone->indoor || run.phase != RunPhase::playing || !pushing_keys(run.movement_flags)) {
        g.stuck_active = false;
        return false;
    }
    if (!g.stuck_active || distance2_xy(p, g.stuck_anchor) > 0.75f * 0.75f) {
        g.stuck_active = true;
        g.stuck_since = run.clock;
        g.stuck_anchor = p;
        return false;
    }
    return run.clock - g.stuck_since >= 1.5f;
}

bool fallen(const Run& run, Position p, float centre_height) {
    if (const auto g = run.ground->height_at(p.x, p.y)) return p.z < *g - (run.zone->indoor ? 5.0f : 15.0f);
    return p.z < centre_height - 120;
}

// Toward `centre` from `f` by up to `step`.
Position toward(Position f, Position centre, float step) {
    const float dx = centre.x - f.x;
    const float dy = centre.y - f.y;
    const float len = std::max(std::sqrt(dx * dx + dy * dy), 0.01f);
    return {f.x + dx / len * step, f.y + dy / len * step, f.z};
}

Position back_inside(const Run& run, Position f, Position centre) {
    const auto outline = run.zone->outline;
    if (!outline.empty()) {
        const content::WorldPoint2 e = content::polygon_nearest_point(outline, {f.x, f.y});
        const Position edge{e.x, e.y, f.z};
        const float len = std::max(std::sqrt(distance2_xy(centre, edge)), 0.01f);
        return {e.x + 4 * (centre.x - e.x) / len, e.y + 4 * (centre.y - e.y) / len, f.z};
    }
    const float len = std::max(std::sqrt(distance2_xy(f, centre)), 0.01f);
    const float r = run.zone->radius + 6;
    return {centre.x + r * (f.x - centre.x) / len, centre.y + r * (f.y - centre.y) / len, f.z};
}

// A finite facing wrapped into [0, 2π); anything else keeps the one the hero has.
float wrapped_facing(float facing, float current) {
    if (!std::isfinite(facing)) return current;
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    const float f = std::fmod(facing, turn);
    const float w = f < 0 ? f + turn : f;
    return w >= turn ? 0.0f : w;
}

}  // namespace

void run_move_hero(Run& run, Position p, float facing) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return;
    facing = wrapped_facing(facing, run.facing);
    MovementGuard& guard = run.movement_guard;
    if (guard.correction_pending) {
        if (distance2_xy(p, guard.correction_point) > 9 && guard.echo_countdown != 0) {
            --guard.echo_countdown;
            return;
        }
        guard.correction_pending = false;
    }
    const Position before = run.position;
    Position centre = zone_centre(run);
    centre.z = run.ground->height_or_default(centre.x, centre.y);

    const bool outside = nav::play_area_point_outside(nav::zone_play_area(*run.zone), p.x, p.y);
    const bool stuck = stuck_test(run, p);
    const bool fell = fallen(run, p, centre.z);
    if (!outside && !stuck && !fell) {
        run.position = p;
        run.facing = facing;
    } else {
        guard.stuck_active = false;
        Position f{p.x, p.y, 0};
        if (outside) f = back_inside(run, f, centre);
        if (stuck) {
            if (guard.rescued_before && run.clock - guard.last_rescue_at < 6) {
                const float d = std::sqrt(distance2_xy(f, guard.last_rescue_report));
                if (d < 3) f = toward(f, centre, std::min(std::max(std::sqrt(distance2_xy(centre, f)), 0.01f), 4.0f));
            }
            guard.rescued_before = true;
            guard.last_rescue_at = run.clock;
            guard.last_rescue_report = p;
        }
        const float h = run.ground->height_at(f.x, f.y).value_or(centre.z) + 0.5f;
        const Position target{f.x, f.y, h};
        run.packets.push_back(proto::build_move_teleport_ack(run.hero_guid, run.hero_move_counter++, target, facing));
        if (outside) run.packets.push_back(proto::build_chat_system(battlefield_line));
        guard.correction_pending = true;
        guard.correction_point = target;
        guard.echo_countdown = stale_reports_ignored;
        run.position = target;
        run.facing = facing;
    }
    if (run.phase == RunPhase::ready && distance2_xy(before, run.position) > 0.04f) run_start(run);
}

}  // namespace tessmar::rogue::game

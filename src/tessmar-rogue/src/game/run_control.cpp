#include "tessmar/rogue/game/run_control.hpp"

#include <algorithm>

#include "tessmar/rogue/game/hud.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/movement.hpp"

namespace tessmar::rogue::game {
namespace {

bool walking(const MoveSegment& m, float now) { return m.duration > 0 && now < m.started + m.duration; }

void add_moving(std::vector<MovingUnit>& out, Guid guid, const MoveSegment& m, float now) {
    if (walking(m, now)) out.push_back({guid, m.at(now), m.to, m.started + m.duration - now});
}

float ground_or(const Run& run, float x, float y, float z) { return run.ground->height_at(x, y).value_or(z); }

uint32_t duration_ms(float seconds) {
    const float ms = seconds * 1000;
    if (!(ms > 0)) return 0;
    return ms > 4294967040.0f ? 4294967295u : static_cast<uint32_t>(ms);
}

// Freezes a segment at its point of now; answers the point.
Position halt_segment(const Run& run, MoveSegment& m) {
    const float now = run.clock;
    const float t = m.duration > 0 ? std::clamp((now - m.started) / m.duration, 0.0f, 1.0f) : 1.0f;
    const float x = m.from.x + t * (m.to.x - m.from.x);
    const float y = m.from.y + t * (m.to.y - m.from.y);
    const Position p{x, y, ground_or(run, x, y, m.from.z + t * (m.to.z - m.from.z))};
    m = {p, p, now, 0};
    return p;
}

void send_stops(Run& run, const std::vector<std::pair<Guid, Position>>& halted) {
    for (const auto& [guid, p] : halted) {
        run.packets.push_back(proto::build_monster_move_stop(guid, p, ++run.move_sequence));
    }
}

}  // namespace

std::vector<MovingUnit> moving_units(const Run& run) {
    std::vector<MovingUnit> out;
    for (const Enemy& e : run.enemies) add_moving(out, e.guid, e.move, run.clock);
    for (const Summon& s : run.summons) add_moving(out, s.guid, s.move, run.clock);
    for (const Companion& c : run.companions) add_moving(out, c.guid, c.move, run.clock);
    return out;
}

void run_pause(Run& run) {
    if (run.phase != RunPhase::playing) return;
    run.phase = RunPhase::paused;
    for (const MovingUnit& u : moving_units(run)) {
        const Position at{u.position.x, u.position.y, ground_or(run, u.position.x, u.position.y, u.position.z)};
        run.packets.push_back(proto::build_monster_move_stop(u.guid, at, ++run.move_sequence));
    }
    run.events.emplace_back(R"({"type":"paused"})");
}

void run_unpause(Run& run) {
    if (run.phase != RunPhase::paused) return;
    run.phase = RunPhase::playing;
    for (const MovingUnit& u : moving_units(run)) {
        const Position from{u.position.x, u.position.y, ground_or(run, u.position.x, u.position.y, u.position.z)};
        const Position to{u.destination.x, u.destination.y,
                          ground_or(run, u.destination.x, u.destination.y, u.destination.z)};
        run.packets.push_back(proto::build_monster_move_path(u.guid, from, to, ++run.move_sequence, duration_ms(u.remaining)));
    }
    run.events.emplace_back(R"({"type":"unpaused"})");
}

bool run_leave(Run& run) {
    if (run.phase != RunPhase::playing && run.phase != RunPhase::choosing && run.phase != RunPhase::paused) return false;
    run.pending_levelups = 0;
    run.offers.pending_caches = 0;
    run.offers.pending_guardians = 0;
    run.offers.cards.clear();
    run.offers.open = offers::OfferKind::none;
    run.open_choice = 255;
    run.left = true;
    run.phase = RunPhase::dead;
    run.died_at = run.clock;
    units_halt(run);
    run.events.push_back(run_results_json(run, "defeat"));
    return true;
}

void run_go_endless(Run& run) {
    if (run.phase != RunPhase::victory) return;
    run.endless = true;
    run.phase = RunPhase::playing;
    run.next_endless_boss_at = run.clock + 300;
    run.packets.push_back(proto::build_force_move_unroot(run.hero_guid, run.hero_move_counter++));
    run.packets.push_back(proto::build_chat_boss_emote(
        content::translated_or(run.translate, "Endless", "Endless"),
        content::translated_or(run.translate, "The onslaught never ends...", "The onslaught never ends...")));
}

void units_halt(Run& run) {
    const float now = run.clock;
    std::vector<std::pair<Guid, Position>> halted;
    for (Enemy& e : run.enemies) {
        if (e.alive() && walking(e.move, now)) halted.emplace_back(e.guid, halt_segment(run, e.move));
    }
    send_stops(run, halted);
    halted.clear();
    for (Summon& s : run.summons) {
        if (walking(s.move, now)) halted.emplace_back(s.guid, halt_segment(run, s.move));
    }
    send_stops(run, halted);
    halted.clear();
    for (Companion& c : run.companions) {
        if (c.move.started + c.move.duration > now) {
            halted.emplace_back(c.guid, halt_segment(run, c.move));
            c.last_update_at = now;
        }
    }
    send_stops(run, halted);
}

std::vector<Guid> run_object_guids(const Run& run) {
    std::vector<Guid> out;
    for (const Enemy& e : run.enemies) out.push_back(e.guid);
    for (const Pickup& p : run.pickups) {
        if (p.guid != 0) out.push_back(p.guid);
    }
    for (const Summon& s : run.summons) out.push_back(s.guid);
    return out;
}

}  // namespace tessmar::rogue::game

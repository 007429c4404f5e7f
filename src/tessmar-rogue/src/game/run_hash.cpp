#include <bit>
#include <cstring>

#include "tessmar/rogue/game/simulation.hpp"

namespace tessmar::rogue::game {
namespace {

// FNV-1a over the bytes of plain values.
struct Hasher {
    uint64_t h = 0xcbf29ce484222325ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
    }
    template <typename T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    void add(Position p) {
        add(p.x);
        add(p.y);
        add(p.z);
    }
};

}  // namespace

uint64_t run_state_hash(const Run& run) {
    Hasher h;
    h.add(static_cast<uint8_t>(run.phase));
    h.add(run.clock);
    h.add(run.position);
    h.add(run.level);
    h.add(run.experience);
    h.add(run.health);
    h.add(run.shield);
    h.add(run.gold);
    h.add(run.kills);
    h.add(run.damage_dealt);
    h.add(run.spawn_budget);
    h.add(run.rng.s);
    h.add(run.creature_serial);
    h.add(run.move_sequence);
    h.add(static_cast<uint8_t>(run.offers.open));
    h.add(run.offers.cards.size());
    for (const AbilitySlot& s : run.slots) {
        h.add(s.timer);
        h.add(s.rank);
    }
    for (const Enemy& e : run.enemies) {
        h.add(e.guid);
        h.add(e.health);
        h.add(e.move.from);
        h.add(e.move.to);
        h.add(e.move.started);
        h.add(e.move.duration);
        h.add(e.died_at.value_or(-1.0f));
    }
    for (const Pickup& p : run.pickups) {
        h.add(p.kind);
        h.add(p.amount);
        h.add(p.position);
    }
    for (const proto::WorldPacket& p : run.packets) {
        h.add(p.opcode);
        h.bytes(p.body.data(), p.body.size());
    }
    for (const std::string& e : run.events) h.bytes(e.data(), e.size());
    return h.h;
}

}  // namespace tessmar::rogue::game

#pragma once
// The hero's companions, followers that fetch pickups for it, and the fighters it summons.

#include <cstdint>
#include <vector>

#include "tessmar/rogue/game/enemy.hpp"

namespace tessmar::rogue::game {

struct CompanionDef {
    uint32_t entry = 0;
    uint32_t display = 0;
    float scale = 1;
};

// One companion the hero brings into a run: its definition and what it goes for
// (1 money, 2 experience, 3 shrines).
struct CompanionChoice {
    const CompanionDef* def = nullptr;
    uint8_t instinct = 0;
};

struct CarriedPickup {
    uint32_t kind = 0;
    uint32_t amount = 0;
};

struct Companion {
    std::vector<CarriedPickup> load;
    uint32_t state = 0;  // 0 following, 1 going for a pickup, 2 carrying back
    float next_think_at = 0;
    Guid target = 0;
    const CompanionDef* def = nullptr;
    uint8_t instinct = 0;
    Guid guid = 0;
    MoveSegment move;
    float last_update_at = 0;
    float formation_angle = 0;
};

// A fighter the hero summons.
struct SummonDef {
    uint32_t entry = 0;
    uint32_t display = 0;
    float scale = 1;
    float attack_interval = 2;
};

struct Summon {
    const SummonDef* def = nullptr;
    Guid guid = 0;
    MoveSegment move;
    float created_at = 0;
};

}  // namespace tessmar::rogue::game

#pragma once
// What the run remembers between the client's movement reports.

#include <cstdint>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::game {

// The state of corrections and rescues between reports.
struct MovementGuard {
    bool correction_pending = false;
    proto::Position correction_point;
    uint8_t echo_countdown = 0;
    bool stuck_active = false;
    float stuck_since = 0;
    proto::Position stuck_anchor;
    bool rescued_before = false;
    float last_rescue_at = 0;
    proto::Position last_rescue_report;
};

}  // namespace tessmar::rogue::game

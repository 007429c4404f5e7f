#pragma once
// Server-driven moves of units, roots, speed changes and teleports.

#include <cstdint>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

// A duration of 0 is sent as 1.
WorldPacket build_monster_move_path(Guid guid, Position start, Position destination, uint32_t spline_id,
                                    uint32_t duration_ms);
WorldPacket build_monster_move_face(Guid guid, Position position, uint32_t spline_id, Guid target);
WorldPacket build_monster_move_stop(Guid guid, Position position, uint32_t spline_id);
WorldPacket build_force_move_root(Guid guid, uint32_t counter);
WorldPacket build_force_move_unroot(Guid guid, uint32_t counter);
WorldPacket build_force_run_speed_change(Guid guid, uint32_t counter, float speed);
WorldPacket build_move_teleport_ack(Guid guid, uint32_t counter, Position position, float facing);

}  // namespace tessmar::rogue::proto

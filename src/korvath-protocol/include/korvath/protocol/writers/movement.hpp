#pragma once
// Client message writers: movement messages and their acknowledgements.

#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/protocol/writers/rows.hpp"

namespace korvath::protocol {

// The writers whose body is their fields in order, declared from the movement rows of the table.
#define KORVATH_WRITERS_MOVEMENT
#define KORVATH_CLIENT_WRITER KORVATH_DECLARE_WRITER
#include "korvath/protocol/protocol_table.def"
#undef KORVATH_WRITERS_MOVEMENT

void write_movement_info(std::vector<uint8_t>& body, const MovementInfo& info);

enum class MoveMode : uint8_t { Root = 0, WaterWalk = 1, FeatherFall = 2, Hover = 3 };

// A movement message of the given opcode (one of the movement relays).
Result<void> send_move(WorldWriter& w, uint16_t opcode, uint32_t flags, Vector3 position, float orientation,
                       float pitch, uint32_t fall_time, std::optional<JumpInfo> jump,
                       std::optional<TransportPose> transport);
Result<void> send_move_spline_done(WorldWriter& w, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t spline_id);
Result<void> send_force_speed_ack(WorldWriter& w, SpeedKind kind, Guid guid, uint32_t counter, float speed,
                                  uint32_t flags, Vector3 position, float orientation, float pitch,
                                  uint32_t fall_time, std::optional<JumpInfo> jump,
                                  std::optional<TransportPose> transport);
Result<void> send_not_active_mover(WorldWriter& w, Guid guid, uint32_t flags, Vector3 position, float orientation,
                                   uint32_t fall_time);
Result<void> send_teleport_ack(WorldWriter& w, Guid guid, uint32_t counter);
Result<void> send_move_mode_ack(WorldWriter& w, Guid guid, uint32_t counter, MoveMode mode, bool apply,
                                uint32_t flags, Vector3 position, float orientation);
Result<void> send_knock_back_ack(WorldWriter& w, Guid guid, uint32_t counter, JumpInfo launch, uint32_t flags,
                                 Vector3 position, float orientation, std::optional<TransportPose> transport);

}  // namespace korvath::protocol

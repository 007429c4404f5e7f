#pragma once
// The kinds of a movement command and the relay message each goes out as. The message
// numbers do not follow the order of the kinds (a jump is 0x0BB, between the strafes and
// the turns), so the table is the one place that pairs them.

#include <array>
#include <cstdint>
#include <string_view>

#include "korvath/protocol/opcodes.hpp"

namespace korvath::app::net::io {

#define KORVATH_MOVE_KINDS(X)                                 \
    X(StartForward, protocol::MSG_MOVE_START_FORWARD)         \
    X(StartBackward, protocol::MSG_MOVE_START_BACKWARD)       \
    X(Stop, protocol::MSG_MOVE_STOP)                          \
    X(StartStrafeLeft, protocol::MSG_MOVE_START_STRAFE_LEFT)  \
    X(StartStrafeRight, protocol::MSG_MOVE_START_STRAFE_RIGHT) \
    X(StopStrafe, protocol::MSG_MOVE_STOP_STRAFE)             \
    X(StartTurnLeft, protocol::MSG_MOVE_START_TURN_LEFT)      \
    X(StartTurnRight, protocol::MSG_MOVE_START_TURN_RIGHT)    \
    X(StopTurn, protocol::MSG_MOVE_STOP_TURN)                 \
    X(Jump, protocol::MSG_MOVE_JUMP)                          \
    X(FallLand, protocol::MSG_MOVE_FALL_LAND)                 \
    X(StartSwim, protocol::MSG_MOVE_START_SWIM)               \
    X(StopSwim, protocol::MSG_MOVE_STOP_SWIM)                 \
    X(SetWalkMode, protocol::MSG_MOVE_SET_WALK_MODE)          \
    X(SetRunMode, protocol::MSG_MOVE_SET_RUN_MODE)            \
    X(SetFacing, protocol::MSG_MOVE_SET_FACING)               \
    X(Heartbeat, protocol::MSG_MOVE_HEARTBEAT)

enum class MoveKind : uint8_t {
#define KORVATH_MOVE_KIND_ENUM(name, opcode) name,
    KORVATH_MOVE_KINDS(KORVATH_MOVE_KIND_ENUM)
#undef KORVATH_MOVE_KIND_ENUM
};

struct MoveKindRow {
    std::string_view name;
    uint16_t opcode;
};

inline constexpr std::array MOVE_KIND_ROWS = {
#define KORVATH_MOVE_KIND_ROW(name, opcode) MoveKindRow{#name, opcode},
    KORVATH_MOVE_KINDS(KORVATH_MOVE_KIND_ROW)
#undef KORVATH_MOVE_KIND_ROW
};

inline constexpr const MoveKindRow& move_kind_row(MoveKind kind) {
    return MOVE_KIND_ROWS[static_cast<size_t>(kind)];
}
inline constexpr uint16_t move_kind_opcode(MoveKind kind) { return move_kind_row(kind).opcode; }

}  // namespace korvath::app::net::io

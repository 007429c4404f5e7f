#pragma once
// Server-driven movement: monster moves, forced and spline speeds, spline toggles, time
// skips and the compressed-moves container.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

class ServerMessage;

struct FacingSpot {
    Vector3 spot;
};
struct FacingTarget {
    Guid target = 0;
};
struct FacingAngle {
    float angle = 0;
};
using MonsterMoveFacing = std::variant<std::monostate, FacingSpot, FacingTarget, FacingAngle>;

struct MonsterMove {
    static constexpr uint16_t INDEX = message_index::MonsterMove;
    Guid guid = 0;
    std::optional<Guid> transport;
    Vector3 start;
    uint32_t spline_id = 0;
    MonsterMoveFacing facing;
    bool stopped = false;
    bool run_mode = false;
    bool flying = false;
    uint32_t duration = 0;
    std::vector<Vector3> path;
};

struct ForceSpeedChange {
    static constexpr uint16_t INDEX = message_index::ForceSpeedChange;
    Guid guid = 0;
    uint32_t move_counter = 0;
    float speed = 0;
    SpeedKind kind = SpeedKind::Walk;
};

struct SplineSetSpeed {
    static constexpr uint16_t INDEX = message_index::SplineSetSpeed;
    Guid guid = 0;
    float speed = 0;
    SpeedKind kind = SpeedKind::Walk;
};

// 0 root, 1 water walk, 2 feather fall, 3 hover, 4 walk mode, 5 swimming.
enum class SplineToggleKind : uint8_t { Root = 0, WaterWalk = 1, FeatherFall = 2, Hover = 3, WalkMode = 4, Swimming = 5 };

struct SplineMoveToggle {
    static constexpr uint16_t INDEX = message_index::SplineMoveToggle;
    Guid guid = 0;
    SplineToggleKind kind = SplineToggleKind::Root;
    bool on = false;
};

struct MoveTimeSkipped {
    static constexpr uint16_t INDEX = message_index::MoveTimeSkipped;
    Guid guid = 0;
    uint32_t time_skipped = 0;
};

struct CompressedMoves {
    static constexpr uint16_t INDEX = message_index::CompressedMoves;
    std::vector<ServerMessage> messages;
};

}  // namespace korvath::protocol

namespace korvath::protocol {

struct DestroyObject {
    static constexpr uint16_t INDEX = message_index::DestroyObject;
    Guid guid = 0;
};
struct GameobjectCustomAnim {
    static constexpr uint16_t INDEX = message_index::GameobjectCustomAnim;
    Guid guid = 0;
    uint32_t animation = 0;
};
struct MoveTeleportAck {
    static constexpr uint16_t INDEX = message_index::MoveTeleportAck;
    Guid guid = 0;
    uint32_t counter = 0;
    Vector3 position;
    float orientation = 0;
};
struct MoveSetSpeed {
    static constexpr uint16_t INDEX = message_index::MoveSetSpeed;
    Guid guid = 0;
    MovementInfo movement;
    float speed = 0;
    SpeedKind kind = SpeedKind::Walk;
};
// 0 root, 1 water walk, 2 feather fall, 3 hover.
enum class MoveToggleKind : uint8_t { Root = 0, WaterWalk = 1, FeatherFall = 2, Hover = 3 };
struct MoveToggle {
    static constexpr uint16_t INDEX = message_index::MoveToggle;
    Guid guid = 0;
    uint32_t counter = 0;
    MoveToggleKind kind = MoveToggleKind::Root;
    bool on = false;
};
struct MoveKnockBack {
    static constexpr uint16_t INDEX = message_index::MoveKnockBack;
    Guid guid = 0;
    uint32_t counter = 0;
    float cos = 0, sin = 0, horizontal_speed = 0, vertical_speed = 0;
};

}  // namespace korvath::protocol

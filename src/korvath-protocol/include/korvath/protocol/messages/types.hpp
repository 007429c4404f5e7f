#pragma once
// Values shared by many server and client messages.

#include <cstdint>
#include <optional>

#include "korvath/protocol/messages/message_index.hpp"

namespace korvath::protocol {

using Guid = uint64_t;

struct Vector3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vector3&, const Vector3&) = default;
};

struct TransportPose {
    Guid guid = 0;
    Vector3 pos;
    float orientation = 0;
    friend bool operator==(const TransportPose&, const TransportPose&) = default;
};

struct JumpInfo {
    float zspeed = 0, cos_angle = 0, sin_angle = 0, xy_speed = 0;
    friend bool operator==(const JumpInfo&, const JumpInfo&) = default;
};

// Movement flags that select optional parts of the movement block.
inline constexpr uint32_t MOVEFLAG_JUMPING = 0x00002000;
inline constexpr uint32_t MOVEFLAG_PITCH = 0x00200000;
inline constexpr uint32_t MOVEFLAG_ON_TRANSPORT = 0x02000000;
inline constexpr uint32_t MOVEFLAG_SPLINE_ELEVATION = 0x04000000;

struct MovementInfo {
    uint32_t flags = 0;
    uint32_t time = 0;
    Vector3 position;
    float orientation = 0;
    std::optional<TransportPose> transport;
    float pitch = 0;
    uint32_t fall_time = 0;
    std::optional<JumpInfo> jump;
    friend bool operator==(const MovementInfo&, const MovementInfo&) = default;
};

// Which movement speed a message sets.
enum class SpeedKind : uint8_t { Walk = 0, Run = 1, RunBack = 2, Swim = 3, SwimBack = 4, TurnRate = 5 };

}  // namespace korvath::protocol

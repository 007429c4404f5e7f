#pragma once
// The change from the server's axes to the renderer's: (x, y, z) becomes (-y, z, -x); a yaw o
// about the server's vertical becomes a rotation about the renderer's vertical.

#include <array>
#include <cmath>
#include <optional>

namespace korvath::app::net::objects {

inline std::array<float, 3> server_to_world(float x, float y, float z) { return {-y, z, -x}; }

inline std::array<float, 4> yaw_rotation(float o) {
    return {0.0f, std::sin(o / 2), 0.0f, std::cos(o / 2)};
}

// The yaw followed by a pitch p (a swimming unit moving forward or back).
inline std::array<float, 4> yaw_pitch_rotation(float o, float p) {
    float so = std::sin(o / 2), co = std::cos(o / 2), sp = std::sin(p / 2), cp = std::cos(p / 2);
    return {co * sp, so * cp, -so * sp, co * cp};
}

// A rotation sent in server axes, re-expressed in the renderer's and normalised; none when its
// squared length is 0.5 or less (or not finite).
inline std::optional<std::array<float, 4>> server_rotation_to_world(const std::array<float, 4>& q) {
    float n2 = q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3];
    if (!(n2 > 0.5f) || !std::isfinite(n2)) return std::nullopt;
    float n = std::sqrt(n2);
    return std::array<float, 4>{-q[1] / n, q[2] / n, -q[0] / n, q[3] / n};
}

}  // namespace korvath::app::net::objects

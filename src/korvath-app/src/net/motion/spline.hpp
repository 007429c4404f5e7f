#pragma once
// A server-driven path of one unit and its sampling. Points are in the server's axes; the
// sample is too (the renderer's translation of (x, y, z) is (-y, z, -x)).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::net::motion {

using Instant = std::chrono::steady_clock::time_point;

struct Spline {
    std::optional<protocol::Guid> transport;  // points are offsets on this transport when set
    std::vector<std::array<float, 3>> points;
    Instant start{};
    std::chrono::nanoseconds duration{0};
    uint32_t spline_id = 0;
    bool linear = true;  // straight segments; otherwise a uniform Catmull-Rom curve
    bool flag_0x100 = false;
};

struct SplineSample {
    std::optional<float> yaw;  // heading of the horizontal tangent, atan2(dy, dx)
    std::array<float, 3> position{};
    float pitch = 0;
};

// The point of the path at `now`: progress by time, distance along the path. Never fails and
// gives no NaN for finite points.
SplineSample spline_sample(const Spline& spline, Instant now);

// Path length over duration in units per second (the duration at least 1 ms); 0 below two points.
float spline_average_speed(const Spline& spline);

}  // namespace korvath::app::net::motion

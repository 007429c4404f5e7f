#pragma once
// Ships and zeppelins on their routes: a timed path built from a route's way points, sampled
// at any time of its period.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/formats/world/travel/taxi_path_node.hpp"

namespace korvath::formats {

using TransportPoint = std::array<float, 3>;

struct TransportKeyframe {
    size_t spline_index = 0;
    size_t point_index = 0;
    uint32_t map_id = 0;
    TransportPoint position{};
    float heading = 0.0f;  // radians in [0, 2 pi)
    float dist_since_stop = 0.0f;
    float dist_until_stop = 0.0f;
    float next_segment_length = 0.0f;
    float time_since_stop = 0.0f;
    float time_until_stop = 0.0f;
    uint32_t departure_ms = 0;
    uint32_t next_arrival_ms = 0;
};

struct TransportPath {
    std::vector<TransportKeyframe> keyframes;
    std::vector<std::vector<TransportPoint>> splines;
    uint32_t period_ms = 0;
    float speed = 0.0f;
    float acceleration = 0.0f;
    float accel_time = 0.0f;      // speed / acceleration
    float accel_distance = 0.0f;  // 0.5 * speed^2 / acceleration
};

struct TransportPathSample {
    uint32_t map_id = 0;
    TransportPoint position{};
    float heading = 0.0f;
    bool moving = false;
};

// None for fewer than 3 nodes, an acceleration not above 0, or when no node is kept.
std::optional<TransportPath> transport_path_build(std::span<const TaxiPathNodeRecord> nodes,
                                                  float speed, float acceleration);
TransportPathSample transport_path_sample(const TransportPath& path, uint32_t time_ms);
// When the transport next reaches the map (ms from the period start), or none.
std::optional<uint32_t> transport_path_arrival_on_map(const TransportPath& path, uint32_t time_ms,
                                                      uint32_t map_id);

// Catmull-Rom segment i (point i to point i + 1) at t, single precision; the control point
// before the first is mirrored, the one after the last is the last point.
TransportPoint catmull_rom_point(std::span<const TransportPoint> points, size_t segment, float t);
TransportPoint catmull_rom_derivative(std::span<const TransportPoint> points, size_t segment,
                                      float t);

}  // namespace korvath::formats

#pragma once
// The path of a spline emitter: cubic Bezier segments measured by arc length, so that a
// fraction 0..1 walks the path at even speed.

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace korvath::formats {

using Vec3f = std::array<float, 3>;

struct ParticleSpline {
    std::vector<Vec3f> points;  // 3k + 1 control points
    std::vector<float> lengths;  // k + 1 cumulative lengths, normalised to 0..1 unless all 0
};

// Absent unless there are 3k + 1 points with k >= 1.
std::optional<ParticleSpline> particle_spline_build(std::span<const Vec3f> points);
Vec3f particle_spline_point(const ParticleSpline& spline, float u);
// The derivative along the segment parameter; not normalised.
Vec3f particle_spline_tangent(const ParticleSpline& spline, float u);

}  // namespace korvath::formats

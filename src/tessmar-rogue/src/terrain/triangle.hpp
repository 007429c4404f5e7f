#pragma once
// Small vector helpers of the triangle samplers.

#include <cmath>

#include "tessmar/rogue/terrain/placement.hpp"

namespace tessmar::rogue::terrain {

inline Vec3 vec_sub(Vec3 a, Vec3 b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline float vec_length(Vec3 v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }
// (b − a) × (c − a).
inline Vec3 triangle_normal(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 u = vec_sub(b, a), v = vec_sub(c, a);
    return {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
}

}  // namespace tessmar::rogue::terrain

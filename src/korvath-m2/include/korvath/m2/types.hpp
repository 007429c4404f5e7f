#pragma once
// Small value types shared by the model reader and its tracks.

#include <array>

namespace korvath::m2 {

using Vec2 = std::array<float, 2>;
using Vec3 = std::array<float, 3>;
// A quaternion as stored: x, y, z, w.
using Quat = std::array<float, 4>;

}  // namespace korvath::m2

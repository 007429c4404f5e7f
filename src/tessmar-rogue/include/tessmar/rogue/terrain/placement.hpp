#pragma once
// Placing a model's vertices into the world by its placement on a terrain tile.

#include <array>
#include <span>
#include <vector>

namespace tessmar::rogue::terrain {

using Vec3 = std::array<float, 3>;

// Each vertex v becomes (M v) × scale + position with M = Rz(b + 180°) · Ry(a) · Rx(c) for the
// angles (a, b, c) in degrees as the tile stores them.
std::vector<Vec3> place_model_vertices(std::span<const Vec3> vertices, Vec3 position, Vec3 angles, float scale);

}  // namespace tessmar::rogue::terrain

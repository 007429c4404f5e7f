#pragma once
// Sampling walkable triangles on a grid of half-unit cells: the height of the surface at
// every cell centre a gentle enough triangle covers.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tessmar/rogue/terrain/placement.hpp"

namespace tessmar::rogue::terrain {

// A square grid of 0.5 × 0.5 cells: origin (the corner of cell 0) and cells per row. The
// cell index is row × side + column, in 32 bits: the side stays at most 65,535.
struct HalfCellGrid {
    float origin_x = 0, origin_y = 0;
    uint64_t side = 0;
};

struct FloorSample {
    uint32_t cell = 0;
    float height = 0;
    friend bool operator==(const FloorSample&, const FloorSample&) = default;
};

// Appends a sample for every cell centre inside the triangle whose interpolated height is at
// most `limit`; nothing for a degenerate or steep triangle (|n.z| / |n| below 0.7) or one
// whose lowest corner lies above the limit.
void rasterize_walk_triangle(std::vector<FloorSample>& samples, const HalfCellGrid& grid, Vec3 a, Vec3 b, Vec3 c,
                             float limit);

// Of one cell's samples (sorted by height), the one nearest to `reference` within 1.6; the
// first of equals, so the lower one.
std::optional<float> floor_sample_nearest(std::span<const FloorSample> samples, float reference);

}  // namespace tessmar::rogue::terrain

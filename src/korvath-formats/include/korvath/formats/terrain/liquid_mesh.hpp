#pragma once
// Liquid surface meshes from the raw liquid layers of a terrain chunk.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/adt/adt.hpp"
#include "korvath/formats/terrain/ocean_depth.hpp"

namespace korvath::formats {

struct TerrainLiquid {
    std::array<uint8_t, 64> tile_mask{};   // 8 x 8, 1 where the tile has triangles
    std::array<uint8_t, 64> tile_extra{};  // all 0
    std::vector<std::array<float, 3>> positions;  // 81, world X, Y, Z, row-major
    std::vector<std::array<float, 2>> uvs;        // 81
    std::vector<float> depths;                    // 81, 0..1
    std::vector<uint32_t> indices;                // 6 per liquid tile
    uint32_t grid_width = 9;
    uint32_t grid_height = 9;
    uint16_t reserved = 0;
    uint8_t kind = 0;       // 0 water, 2 ocean, 3 magma form
    uint8_t tile_type = 0;  // the dominant tile type, 0..14
};

// The mesh of one liquid layer; none when no tile holds usable liquid or the dominant type is
// of the fourth family. Only the chunk position's X and Y are used. Ocean depth bytes are divided
// by `ocean_depth_divisor`.
std::optional<TerrainLiquid> adt_liquid_mesh(const adt::AdtLiquidLayer& layer,
                                             const std::array<float, 3>& chunk_position,
                                             float ocean_depth_divisor = kOceanDepthDivisorDefault);

}  // namespace korvath::formats

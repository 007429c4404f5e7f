#include "korvath/formats/terrain/world_grid.hpp"

#include <cmath>

namespace korvath::formats {

float snap_to_quad_grid(float v) {
    const double cells = std::round((kMapCorner64 - static_cast<double>(v)) / kQuadSize64);
    return static_cast<float>(kMapCorner64 - cells * kQuadSize64);
}

uint32_t tile_index_of(float v) {
    const float q = std::floor((kMapCorner - v) / kTileSize);
    if (!(q > 0)) return 0;
    return q >= 63 ? 63u : static_cast<uint32_t>(q);
}

}  // namespace korvath::formats

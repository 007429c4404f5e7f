#pragma once
// The map-wide grid of the outside game's world coordinates: X and Y decrease from the map
// corner into the map; a tile is 16 x 16 chunks, a chunk 8 x 8 quads.

#include <cstdint>

namespace korvath::formats {

inline constexpr float kMapCorner = 17066.666f;
inline constexpr double kMapCorner64 = 17066.666666666668;
inline constexpr float kTileSize = 533.3333f;
inline constexpr float kChunkSize = 33.333332f;
inline constexpr float kQuadSize = 4.1666665f;
inline constexpr double kQuadSize64 = 4.166666666666667;
inline constexpr float kHalfQuad = 2.0833333f;

// A world coordinate moved onto the nearest line of the map-wide quad grid (in f64).
float snap_to_quad_grid(float v);

// The tile index (0..63) holding a world coordinate along one axis: column from Y, row from X.
uint32_t tile_index_of(float v);

}  // namespace korvath::formats

#pragma once
// WDL low-resolution heights: 17 x 17 corner and 16 x 16 centre heights per map tile, with the
// tiles around a position, the interpolated coarse height and the mesh of one tile.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

inline constexpr std::string_view kWdlError = "WdlError";

struct WdlTileHeights {
    bool present = false;
    std::vector<int16_t> outer;  // 289, row * 17 + column (empty when absent)
    std::vector<int16_t> inner;  // 256, row * 16 + column
};

struct WdlMap {
    std::vector<WdlTileHeights> tiles = std::vector<WdlTileHeights>(4096);  // row * 64 + column
};

struct WdlTileMesh {
    std::vector<std::array<float, 3>> positions;  // 289 outer, then 256 inner
    std::vector<uint32_t> indices;                // 3072
};

// Reads and parses "World\\Maps\\{dir}\\{dir}.wdl" ("reading {}" around a read failure, "parsing {}"
// around a parse failure, with the path).
Result<WdlMap> wdl_read(const GameData& data, std::string_view map_dir);

// The file's parse errors ("failed to fill whole buffer", "expected MVER first, got {}", ...).
Result<WdlMap> wdl_parse(std::span<const uint8_t> bytes);

// (column, row) of the present tiles in the square of `radius` tiles around (x, y).
std::vector<std::pair<uint32_t, uint32_t>> wdl_tiles_around(const WdlMap& map, int32_t radius, float x, float y);

std::optional<float> wdl_height_at(const WdlMap& map, float x, float y);

std::optional<WdlTileMesh> wdl_tile_mesh(const WdlMap& map, uint32_t column, uint32_t row);

}  // namespace korvath::formats

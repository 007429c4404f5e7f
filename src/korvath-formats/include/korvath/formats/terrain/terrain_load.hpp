#pragma once
// Terrain read through the game data set: one tile by number, the map's WDT index, and every
// present tile around a world position.

#include <cstdint>
#include <string_view>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/terrain/terrain.hpp"
#include "korvath/wdt/wdt.hpp"

namespace korvath::formats {

// Reads "World\Maps\{dir}\{dir}_{x}_{y}.adt" (x the column, y the row) and builds it; a read
// failure carries the context "reading {path}".
Result<AdtTerrain> adt_terrain_load(const GameData& data, std::string_view map_dir, int32_t tile_x,
                                    int32_t tile_y, float ocean_depth_divisor = kOceanDepthDivisorDefault);

// Reads and parses "World\Maps\{dir}\{dir}.wdt" ("reading {}" on a read failure, "parsing WDT
// {}" around a parse failure).
Result<wdt::WdtMap> wdt_read(const GameData& data, std::string_view map_dir);

// Every present tile within `radius` tiles of the tile holding (x, y) that loads; tiles that
// fail to load are dropped. None at all: "no loadable tiles within {} of world ({}, {}) on {}".
Result<std::vector<LoadedTerrainTile>> terrain_tiles_around(
    const GameData& data, std::string_view map_dir, int32_t radius, float x, float y,
    float ocean_depth_divisor = kOceanDepthDivisorDefault);

}  // namespace korvath::formats

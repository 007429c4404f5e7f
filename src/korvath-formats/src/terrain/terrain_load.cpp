#include "korvath/formats/terrain/terrain_load.hpp"

#include <algorithm>

#include "korvath/formats/terrain/world_grid.hpp"

namespace korvath::formats {

Result<AdtTerrain> adt_terrain_load(const GameData& data, std::string_view map_dir, int32_t tile_x,
                                    int32_t tile_y, float ocean_depth_divisor) {
    const std::string path = fmt::format("World\\Maps\\{}\\{}_{}_{}.adt", map_dir, map_dir, tile_x, tile_y);
    const auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading {}", path));
    return adt_terrain_build(bytes, ocean_depth_divisor);
}

Result<wdt::WdtMap> wdt_read(const GameData& data, std::string_view map_dir) {
    const std::string path = fmt::format("World\\Maps\\{}\\{}.wdt", map_dir, map_dir);
    const auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, path), fmt::format("reading {}", path));
    return with_context(wdt::wdt_parse(bytes), fmt::format("parsing WDT {}", path));
}

Result<std::vector<LoadedTerrainTile>> terrain_tiles_around(const GameData& data, std::string_view map_dir,
                                                            int32_t radius, float x, float y,
                                                            float ocean_depth_divisor) {
    const wdt::WdtMap wdt = KORVATH_TRY(wdt_read(data, map_dir));
    const int64_t column = tile_index_of(y), row = tile_index_of(x);
    std::vector<LoadedTerrainTile> out;
    // Bounded to the map, so a huge radius costs no more than the whole map.
    for (int64_t r = std::max<int64_t>(row - radius, 0); r <= std::min<int64_t>(row + radius, 63); ++r) {
        for (int64_t c = std::max<int64_t>(column - radius, 0); c <= std::min<int64_t>(column + radius, 63); ++c) {
            if (!wdt.tiles[r * 64 + c]) continue;
            auto tile = adt_terrain_load(data, map_dir, static_cast<int32_t>(c), static_cast<int32_t>(r),
                                         ocean_depth_divisor);
            if (tile) out.push_back({static_cast<int32_t>(c), static_cast<int32_t>(r), std::move(*tile)});
        }
    }
    if (out.empty())
        return fail(ErrorKind{"FormatError"}, "no loadable tiles within {} of world ({}, {}) on {}", radius, x, y,
                    map_dir);
    return out;
}

}  // namespace korvath::formats

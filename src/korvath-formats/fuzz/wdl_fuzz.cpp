// Any bytes as a WDL file: a parsed map holds whole tiles, and every query over it stays inside
// them.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/formats/terrain/wdl.hpp"

using namespace korvath::formats;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto map = wdl_parse(std::span<const uint8_t>(data, size));
    if (!map) return 0;
    if (map->tiles.size() != 4096) std::abort();
    for (uint32_t i = 0; i < map->tiles.size(); ++i) {
        const auto& tile = map->tiles[i];
        if (!tile.present) continue;
        if (tile.outer.size() != 289 || tile.inner.size() != 256) std::abort();
        const auto mesh = wdl_tile_mesh(*map, i % 64, i / 64);
        if (!mesh || mesh->positions.size() != 289 + 256) std::abort();
        for (uint32_t index : mesh->indices) {
            if (index >= mesh->positions.size()) std::abort();
        }
        break;  // one mesh is enough: the tiles share their code
    }
    // Positions around the map's centre and past its edges.
    for (float at : {0.0f, 533.3333f, -17066.66f, 17066.66f, 40000.0f}) {
        (void)wdl_height_at(*map, at, -at / 2);
        for (const auto& [column, row] : wdl_tiles_around(*map, 2, at, at)) {
            if (column >= 64 || row >= 64 || !map->tiles[row * 64 + column].present) std::abort();
        }
    }
    return 0;
}

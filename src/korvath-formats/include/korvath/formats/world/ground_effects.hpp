#pragma once
// Ground clutter: which models a ground effect texture scatters, and their seeded placement on
// a terrain chunk.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/terrain/terrain.hpp"

namespace korvath::formats {

struct GroundEffectRecord {
    std::array<std::string, 4> doodads;  // model paths, empty slots empty
    uint32_t density = 0;
};

using GroundEffectCatalog = std::unordered_map<uint32_t, GroundEffectRecord>;

struct GroundEffectPlacement {
    std::string model_path;
    std::array<float, 3> position{};
    float yaw = 0.0f;
    float scale = 1.0f;
};

struct GroundEffectRng {
    uint32_t sum = 0;
    uint32_t i0 = 0, i1 = 0, i2 = 0, i3 = 0;

    static GroundEffectRng seeded(uint32_t key);
};

// key_column: 0 (ID) or 1 (InternalId) keys the doodad models.
Result<GroundEffectCatalog> ground_effect_catalog_load(const GameData& data, uint32_t key_column);
std::vector<GroundEffectPlacement> ground_effect_place(const TerrainChunkMesh& chunk, const GroundEffectCatalog& catalog,
                                                       uint32_t tile_x, uint32_t tile_y, float density_factor);
uint32_t ground_effect_rng_next(GroundEffectRng& rng);

}  // namespace korvath::formats

#pragma once
// Terrain assembly: one ADT tile turned into per-chunk meshes in world coordinates with its
// doodad and world-model placements, and the height, shadow, ground-effect and area queries.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/terrain/liquid_mesh.hpp"

namespace korvath::formats {

struct TerrainChunkMesh {
    std::vector<std::array<float, 3>> positions;  // 145: per row 9 outer then 8 inner
    std::vector<std::array<float, 3>> normals;    // 145, or empty
    std::vector<std::array<float, 2>> uvs;        // 145
    std::vector<uint32_t> indices;                // at most 768
    std::vector<std::string> layer_textures;
    std::vector<uint32_t> layer_effects;
    std::vector<TerrainLiquid> liquids;
    std::optional<std::string> base_texture;
    std::optional<std::vector<uint8_t>> alpha;   // 16384 bytes
    std::optional<std::vector<uint8_t>> shadow;  // 4096 bytes, 0 or 255
    std::array<uint8_t, 64> doodad_mask{};
    std::array<uint8_t, 64> detail_layers{};
    uint32_t index_x = 0;
    uint32_t index_y = 0;
    uint32_t area_id = 0;
    uint16_t holes = 0;
    bool impassable = false;
};

struct TerrainDoodad {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    float scale = 1;
    uint32_t unique_id = 0;
};

struct TerrainWmo {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    uint32_t unique_id = 0;
    uint16_t doodad_set = 0;
    uint16_t name_set = 0;
};

struct AdtTerrain {
    std::vector<TerrainChunkMesh> chunks;
    std::vector<TerrainDoodad> doodads;
    std::vector<TerrainWmo> wmos;
};

struct LoadedTerrainTile {
    int32_t tile_x = 0;  // column
    int32_t tile_y = 0;  // row
    AdtTerrain terrain;
};

// Errors: "parsing ADT: {}" around the tile reader's message; "ADT produced no terrain chunks
// (no MCVT height data?)". Ocean depth bytes of the liquids are divided by `ocean_depth_divisor`.
Result<AdtTerrain> adt_terrain_build(std::span<const uint8_t> bytes,
                                     float ocean_depth_divisor = kOceanDepthDivisorDefault);

// Ground height of one chunk at a world point (holes answer none).
std::optional<float> terrain_chunk_height_at(std::span<const std::array<float, 3>> positions,
                                             std::span<const uint32_t> indices, uint16_t holes,
                                             float x, float y);

std::optional<float> adt_terrain_height_at(std::span<const TerrainChunkMesh> chunks, float x, float y);

enum class TerrainShadow : uint8_t { Lit = 0, Shaded = 1, NoChunk = 2 };
TerrainShadow adt_terrain_shadow_at(std::span<const TerrainChunkMesh> chunks, float x, float y);

std::optional<uint32_t> adt_terrain_ground_effect_at(std::span<const TerrainChunkMesh> chunks,
                                                     float x, float y);
std::optional<uint32_t> adt_terrain_area_id_at(std::span<const TerrainChunkMesh> chunks, float x,
                                               float y);

// The world-model id of a WMO root file (MOHD data offset 32); 0 when not found.
uint32_t wmo_root_id(std::span<const uint8_t> bytes);

}  // namespace korvath::formats

#pragma once
// The ADT terrain tile reader: one tile of a map (16 x 16 terrain chunks) with its texture,
// doodad and world-model name lists and placements, read tolerantly from bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::adt {

// Error kind "AdtError"; its one code: a part cut short ("truncated ADT: {}").
inline constexpr std::string_view kAdtError = "AdtError";
inline constexpr int kAdtTruncated = 1;

struct AdtDoodadPlacement {
    uint32_t name_index = 0;
    uint32_t unique_id = 0;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    uint16_t scale = 0;  // 1024 = 1.0
    uint16_t flags = 0;
};

struct AdtWmoPlacement {
    uint32_t name_index = 0;
    uint32_t unique_id = 0;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    uint16_t flags = 0;
    uint16_t doodad_set = 0;
    uint16_t name_set = 0;
};

struct AdtLayer {
    uint32_t texture_index = 0;
    uint32_t flags = 0;  // 0x200: the alpha map is run-length compressed
    uint32_t alpha_offset = 0;
    uint32_t ground_effect = 0;
};

inline constexpr uint32_t kAdtLayerCompressed = 0x200;

struct AdtLiquidLayer {
    float height_min = 0;
    float height_max = 0;
    std::array<uint8_t, 81 * 8> vertices{};  // 9 x 9 raw 8-byte vertices, row-major
    std::array<uint8_t, 64> tile_flags{};     // 8 x 8, row-major
};

struct AdtChunk {
    uint32_t flags = 0;
    uint32_t index_x = 0;
    uint32_t index_y = 0;
    uint32_t area_id = 0;
    uint16_t holes = 0;
    std::array<uint8_t, 16> detail_layer_map{};
    std::array<uint8_t, 8> doodad_mask{};
    std::array<float, 3> position{};
    std::optional<std::vector<float>> heights;                  // at most 145
    std::optional<std::vector<std::array<uint8_t, 3>>> normals;  // at most 145
    std::optional<std::vector<AdtLayer>> layers;
    std::optional<std::vector<uint8_t>> alpha;
    std::optional<std::array<uint8_t, 512>> shadow;
    std::vector<AdtLiquidLayer> liquids;
};

struct AdtFile {
    std::vector<std::string> textures;
    std::vector<std::string> doodad_names;
    std::vector<std::string> wmo_names;
    std::vector<AdtDoodadPlacement> doodads;
    std::vector<AdtWmoPlacement> wmos;
    std::vector<AdtChunk> chunks;
};

// Fails only with "truncated ADT: MCNK header" (a terrain chunk shorter than its header).
Result<AdtFile> adt_parse(std::span<const uint8_t> bytes);

// The name that starts at `offset` of a NUL-separated name block; empty past the end.
std::string adt_name_at(std::span<const uint8_t> block, uint64_t offset);

// The chunk's 64 x 64 four-channel alpha image (16384 bytes): channel k - 1 from the layer at
// position k; 8-bit maps with `big_alpha`, else 4-bit; `fix_alpha` copies row and column 62 into 63.
std::vector<uint8_t> combined_alpha(const AdtChunk& chunk, bool big_alpha, bool fix_alpha);

}  // namespace korvath::adt

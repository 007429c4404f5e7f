#pragma once
// The WMO world-model reader: a root file (texture names, materials, group count) or one of its
// group files (geometry, batches, liquid), told apart by the first MOHD or MOGP chunk.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "korvath/core/error.hpp"

namespace korvath::wmo {

// Error kind "WmoError" with these codes.
inline constexpr std::string_view kWmoError = "WmoError";
enum class WmoErrorCode : int { NotWmo = 1, TruncatedChunk = 2 };

struct WmoMaterial {
    uint32_t flags = 0;
    uint32_t blend_mode = 0;
    uint32_t texture_offset = 0;
    std::array<uint8_t, 3> color1_rgb{};
    std::array<uint8_t, 3> color2_rgb{};
    uint32_t extra_32 = 0;
};

struct WmoRoot {
    std::vector<std::string> texture_names;
    std::unordered_map<uint32_t, uint32_t> texture_offsets;  // MOTX offset -> name index
    std::vector<WmoMaterial> materials;
    uint32_t group_count = 0;
};

struct WmoBatch {
    uint32_t start_index = 0;
    uint16_t index_count = 0;
    uint8_t material = 0;
};

struct WmoLiquid {
    uint32_t x_verts = 0;
    uint32_t y_verts = 0;
    uint32_t x_tiles = 0;
    uint32_t y_tiles = 0;
    std::array<float, 3> corner{};
    uint16_t material = 0;
    std::vector<uint8_t> vertex_bytes;  // byte 0 of each vertex record
    std::vector<float> heights;
    std::vector<uint8_t> tile_flags;
};

struct WmoGroup {
    uint32_t flags = 0;
    uint32_t liquid_type = 15;
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::array<float, 2>> uvs;
    std::vector<uint32_t> colors;  // as stored: B, G, R, A bytes
    std::vector<uint16_t> indices;
    std::vector<std::pair<uint8_t, uint8_t>> triangle_materials;  // flags, material id
    std::vector<WmoBatch> batches;
    std::optional<WmoLiquid> liquid;
};

using WmoFile = std::variant<WmoRoot, WmoGroup>;

// Errors: "not a WMO (no MOHD root or MOGP group chunk)", "truncated WMO chunk: {}" (MOHD, MLIQ).
Result<WmoFile> wmo_parse(std::span<const uint8_t> bytes);

// The index of the texture name that starts at a MOTX offset; it may equal the list's length for
// a name cut off at the end of MOTX (callers treat it as no texture).
std::optional<uint32_t> wmo_texture_index(const WmoRoot& root, uint32_t texture_offset);

// The data of the first top-level chunk with this identifier (e.g. 0x4D4F4750, "MOGP").
std::optional<std::span<const uint8_t>> wmo_find_chunk(std::span<const uint8_t> bytes, uint32_t id);

}  // namespace korvath::wmo

#pragma once
// What the model loader derives from a WMO group file: its reference lists, the vertex-colour
// mesh of interior groups, and the liquid surface.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvath::formats {

struct WmoInteriorMesh {
    std::vector<std::array<float, 3>> positions;
    std::vector<uint16_t> indices;
    std::vector<uint8_t> triangle_flags;
    std::vector<uint8_t> triangle_materials;  // 255: no material info
    std::vector<std::array<uint8_t, 3>> colours;  // R, G, B
};

struct WmoLiquidMesh {
    std::vector<uint8_t> tile_drawn;
    std::vector<uint8_t> tile_bit7;
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 2>> uvs;
    std::vector<float> depths;
    std::vector<uint32_t> indices;
    uint32_t x_verts = 0;
    uint32_t y_verts = 0;
    uint16_t always_one = 1;
    uint16_t material = 0;
    uint8_t liquid_class = 0;
    uint8_t liquid_type = 0;
};

inline constexpr float kWmoLiquidCell = 4.1666665f;

// The data of the first sub-chunk of the first MOGP with this id (ids as little-endian u32).
std::optional<std::span<const uint8_t>> wmo_group_subchunk(std::span<const uint8_t> group, uint32_t id);
std::vector<uint16_t> wmo_group_light_refs(std::span<const uint8_t> group);
std::vector<uint16_t> wmo_group_doodad_refs(std::span<const uint8_t> group);
// None for an exterior group or one whose colours do not match its vertices.
std::optional<WmoInteriorMesh> wmo_group_interior_mesh(std::span<const uint8_t> group);
// None for a group without a valid, drawable liquid of a known type.
std::optional<WmoLiquidMesh> wmo_group_liquid(std::span<const uint8_t> group);

}  // namespace korvath::formats

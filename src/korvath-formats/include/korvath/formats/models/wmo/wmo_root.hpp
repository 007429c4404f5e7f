#pragma once
// A WMO root as the model loader consumes it: doodads and doodad sets, group boxes, portals,
// fogs and the skybox beside the parsed root.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/models/wmo/portal_polygons.hpp"
#include "korvath/wmo/wmo.hpp"

namespace korvath::formats {

// Chunk ids as little-endian u32: "MODD" is stored "DDOM".
constexpr uint32_t wmo_chunk_id(const char (&n)[5]) {
    return (uint32_t(uint8_t(n[0])) << 24) | (uint32_t(uint8_t(n[1])) << 16) |
           (uint32_t(uint8_t(n[2])) << 8) | uint32_t(uint8_t(n[3]));
}

struct WmoDoodadDef {
    std::string name;
    std::array<float, 4> rotation{};
    std::array<float, 3> position{};
    float scale = 1.0f;
    std::array<uint8_t, 4> colour{};  // R, G, B, A
};

struct WmoGroupInfo {
    std::array<float, 3> bbox_min{};
    std::array<float, 3> bbox_max{};
    bool interior = false;
    bool flag_40000 = false;
};

// WmoPortal and WmoPortalRef are the portal records the group shading reads; a reference's side
// is the stored i16 (-1 or 1) kept as its 16 bits.
struct WmoPortals {
    std::vector<std::array<float, 3>> portal_vertices;
    std::vector<WmoPortal> portals;
    std::vector<WmoPortalRef> portal_refs;
};

struct WmoRootData {
    std::vector<WmoDoodadDef> doodad_defs;
    std::vector<std::pair<uint32_t, uint32_t>> doodad_sets;  // (first doodad, count)
    std::vector<WmoGroupInfo> group_infos;
    std::vector<std::array<float, 3>> portal_vertices;
    std::vector<WmoPortal> portals;
    std::vector<WmoPortalRef> portal_refs;
    std::vector<std::array<uint32_t, 12>> fogs;
    wmo::WmoRoot root;
    std::optional<std::string> skybox;
};

// Errors: "parsing WMO root: {}", "not a WMO root file".
Result<WmoRootData> wmo_root_load(std::span<const uint8_t> bytes);
WmoPortals wmo_root_portals(std::span<const uint8_t> bytes);
// Per material: its second colour as (R, G, B) / 255; empty for a group.
std::vector<std::array<float, 3>> wmo_root_material_colours(const wmo::WmoFile& file);
std::vector<uint32_t> wmo_root_material_words(const wmo::WmoFile& file);

}  // namespace korvath::formats

#pragma once
// Render batches of a WMO group, built against its root: each batch's own vertex lists, its
// texture and blend, and its class (transition, interior, exterior).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/wmo/wmo.hpp"

namespace korvath::formats {

struct WmoRenderBatch {
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
    uint32_t normal_count = 0;
    std::vector<std::array<float, 2>> uvs;
    std::vector<std::array<float, 4>> colours;  // R, G, B, A in 0..1
    uint32_t colour_count = 0;
    std::vector<uint32_t> indices;  // into the batch's own lists
    std::optional<std::string> texture;
    uint8_t blend = 0;  // 0 to 4
    bool two_sided = false;
    bool interior = false;
    bool unlit_exterior = false;
    bool has_night_colour = false;
    std::array<uint8_t, 3> night_colour{};
    bool window = false;
    uint8_t batch_class = 0;  // 0 transition, 1 interior, 2 exterior
};

struct WmoGroupStreams {
    std::span<const std::array<float, 3>> positions;
    std::span<const std::array<float, 3>> normals;
    std::span<const std::array<float, 2>> uvs;
    std::span<const uint32_t> colours;  // four bytes per vertex, stored B, G, R, A
};

// The batch's vertices in first-use order with its indices remapped to them; a stream shorter
// than the vertex list leaves that stream empty.
WmoRenderBatch wmo_batch_mesh_build(std::span<const uint32_t> indices, const WmoGroupStreams& group,
                                    std::optional<std::string> texture, uint8_t blend, bool two_sided,
                                    bool interior, bool unlit_exterior);

// Error "WmoRoot is not a root"; a group that does not parse gives no batches.
Result<std::vector<WmoRenderBatch>> wmo_group_batches(std::span<const uint8_t> group, const wmo::WmoFile& root);

}  // namespace korvath::formats

#pragma once
// Render batches of a WMO group, built against its root: each batch's own vertex arrays, its
// texture and material, its class (transition, interior, exterior) and its self-illumination.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/models/model_batch.hpp"
#include "korvath/formats/models/wmo/portal_polygons.hpp"
#include "korvath/wmo/wmo.hpp"

namespace korvath::formats {

// A group's vertex arrays, indexed by group vertex; the optional ones may be shorter.
struct WmoGroupStreams {
    std::span<const std::array<float, 3>> positions;
    std::span<const std::array<float, 3>> normals;
    std::span<const std::array<float, 2>> uvs;
    std::span<const uint32_t> colours;  // four bytes per vertex, stored B, G, R, A
};

// The batch's vertices in first-use order with its indices remapped to them; a missing normal
// is (0, 1, 0), a missing UV (0, 0), a missing colour (1, 1, 1, 1). Every index must lie below
// the position count (others are left out). Returns the record and the group vertex of each batch vertex.
std::pair<ModelBatch, std::vector<uint32_t>> wmo_batch_mesh(std::span<const uint32_t> indices,
                                                            const WmoGroupStreams& group,
                                                            std::optional<std::string> texture,
                                                            BlendClass blend_class, bool two_sided,
                                                            bool interior, bool unlit);

// One record per batch that keeps a vertex. Error "WmoRoot is not a root"; a group that does not
// parse gives no batches. The root file carries no portals, so the colours are the group's own.
Result<std::vector<ModelBatch>> wmo_group_batches(std::span<const uint8_t> group, const wmo::WmoFile& root);
// The same with the group's colours lightened near the portals of the root's portal data.
Result<std::vector<ModelBatch>> wmo_group_batches(std::span<const uint8_t> group, const wmo::WmoFile& root,
                                                  const WmoRootPortals& portals);

}  // namespace korvath::formats

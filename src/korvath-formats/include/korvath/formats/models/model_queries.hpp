#pragma once
// Narrow questions the model loader asks of a model file besides its geometry: bones,
// attachment points, events, lookups, event anchors, texture paths and flat-mesh tests.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/formats/models/model_batch.hpp"
#include "korvath/m2/model.hpp"
#include "korvath/m2/key_track_pair.hpp"

namespace korvath::formats {

struct ModelBone {
    std::array<float, 3> pivot{};
    int16_t parent = -1;
    int16_t key_bone_id = -1;
    uint8_t billboard = 255;
    uint8_t inherit_a = 2;
    uint8_t inherit_b = 0;
};

struct ModelAttachmentPoint {
    std::array<float, 3> position{};
    uint16_t slot = 0;
    uint16_t bone = 0;
};

struct ModelEvent {
    uint32_t identifier = 0;
    std::array<float, 3> position{};
    uint16_t bone = 0;
};

struct ModelAnchor {
    int16_t bone = 0;
    std::array<float, 3> position{};
};

struct ResolvedTexture {
    std::string path;
    std::optional<uint8_t> creature_skin_slot;
    uint8_t character_slot = 255;  // 0 body skin, 1 hair, 2 object skin, 3 skin extra
    bool special = false;
};

// A mesh as the model mesh builder holds it, for the two flatness tests.
struct ModelMeshView {
    std::span<const std::array<float, 3>> positions;
    std::span<const std::array<float, 3>> normals;
    std::span<const std::array<float, 2>> uvs;
    std::span<const std::array<uint16_t, 4>> bone_indices;
    std::span<const std::array<float, 4>> bone_weights;
    std::span<const std::array<float, 3>> colours;
    bool has_extra_vertex_list = false;
};

struct FlatQuad {
    std::array<std::array<float, 2>, 4> uvs{};
    std::array<std::array<float, 3>, 4> positions{};
    std::array<float, 3> colour{1, 1, 1};
    uint16_t bone = 0;
    float height = 0.0f;
};

// The reader's error under "parsing M2: {}".
Error m2_parse_error_context(const Error& e);

Result<std::vector<ModelBone>> model_bones_read(std::span<const uint8_t> file);
Result<std::vector<ModelAttachmentPoint>> model_attachments_read(std::span<const uint8_t> file);
Result<std::vector<ModelEvent>> model_events_read(std::span<const uint8_t> file);
Result<std::vector<uint16_t>> model_anim_lookup_read(std::span<const uint8_t> file);
Result<std::vector<std::pair<uint16_t, uint16_t>>> model_playable_lookup_read(std::span<const uint8_t> file);

std::optional<ModelAnchor> model_event_anchor(std::span<const uint8_t> file);
// (bottom "$WTB", top "$WTT").
std::optional<std::pair<ModelAnchor, ModelAnchor>> model_trail_anchors(std::span<const uint8_t> file);

ResolvedTexture model_texture_resolve(std::string_view folder, const m2::M2Texture& texture,
                                      std::span<const std::optional<std::string>> skins);

std::optional<FlatQuad> flat_quad_detect(const ModelMeshView& mesh, float height_limit);
std::optional<FlatQuad> flat_quad_detect_default(const ModelMeshView& mesh);
bool mesh_flat_facing_negative_x(const ModelMeshView& mesh);
// The largest distance from the origin of the box centre of an additive or blended batch.
float batches_farthest_centre(std::span<const ModelBatch> batches);

// The pair at `index` when asked and in range, else the first, else a shared empty pair.
const m2::KeyTrackPair& key_track_pair_pick(const std::vector<m2::KeyTrackPair>& pairs, bool use_index,
                                            size_t index);

}  // namespace korvath::formats

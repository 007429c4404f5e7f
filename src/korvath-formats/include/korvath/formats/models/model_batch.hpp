#pragma once
// The render batch record the model asset loaders turn into meshes and materials: one per
// texture unit of an M2 model (split where triangles ride a rigid billboarded bone) or one per
// batch of a WMO group. Each record owns its vertex arrays, texture paths, material class,
// animation tracks and billboard data.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/m2/key_track.hpp"

namespace korvath::formats {

enum class BlendClass : uint8_t { Opaque = 0, AlphaKey = 1, Blend = 2, Mod = 3, Mod2x = 4 };
enum class FogMode : uint8_t { Normal = 0, Additive = 1, Modulate = 2, Modulate2x = 3, Unfogged = 4 };
enum class BillboardKind : uint8_t { Spherical = 0, AroundX = 1, AroundY = 2, AroundZ = 3 };

struct BatchTrackPair {
    std::optional<m2::KeyTrack> alpha;         // from the colour's alpha track
    std::optional<m2::KeyTrack> transparency;  // from the transparency (texture weight) track
};

struct BoneTranslationClip {
    uint16_t animation_id = 0;
    std::vector<m2::M2Key<m2::Vec3>> keys;  // ms since the sequence start
    uint32_t duration = 0;                  // ms
    bool interpolated = false;
};

struct LoopScaleKeys {
    std::vector<m2::M2Key<m2::Vec3>> keys;  // ms as stored
    uint32_t loop_length = 0;               // ms
    bool interpolated = false;
};

struct BillboardInfo {
    uint16_t bone = 0;
    BillboardKind kind = BillboardKind::Spherical;
    m2::Vec3 pivot{};
    std::vector<BoneTranslationClip> translation_clips;  // only sequences that have one
    std::optional<LoopScaleKeys> loop_scale;
};

// The second texture of a unit: absent (fewer than two textures), present without a path, or
// present with one.
struct SecondTexture {
    std::optional<std::string> path;
};

struct ModelBatch {
    // Mesh arrays, one entry per batch vertex (indices: three per triangle).
    std::vector<m2::Vec3> positions;
    std::vector<m2::Vec3> normals;
    std::vector<m2::Vec2> uvs;
    std::vector<uint32_t> indices;
    std::vector<std::array<uint16_t, 4>> joint_indices;
    std::vector<std::array<float, 4>> joint_weights;
    std::vector<std::array<float, 4>> colours;  // RGBA

    // Textures.
    std::optional<std::string> texture;
    bool wrap_s = true;
    bool wrap_t = true;
    bool env_map = false;
    uint8_t combiner = 1;
    bool monster_skin = false;
    uint8_t monster_slot = 0;
    uint8_t component = 255;
    bool texture_type_14 = false;
    std::optional<SecondTexture> second_texture;
    bool second_wrap_s = true;
    bool second_wrap_t = true;
    bool second_env_map = false;
    uint8_t second_combiner = 1;

    // Material.
    BlendClass blend_class = BlendClass::Opaque;
    bool additive = false;
    bool two_sided = false;
    bool unlit = false;
    bool no_depth_test = false;
    bool no_depth_write = false;
    FogMode fog_mode = FogMode::Normal;

    // Identity: kind_marker is 1 in M2 records and 0 in WMO records.
    uint16_t kind_marker = 0;
    uint16_t skin_section = 0;
    uint16_t submesh_id = 0;

    // Animation; each absent when it does not apply. The clip lists hold one entry per sequence.
    std::optional<m2::KeyTrackVec2> rest_texture_translation;
    std::optional<m2::SequenceTracks<m2::Vec2>> texture_translation_clips;
    std::optional<m2::SequenceTracks<m2::Quat>> texture_rotation_clips;
    std::optional<m2::SequenceTracks<m2::Vec2>> texture_scale_clips;
    std::optional<m2::KeyTrackVec3> rest_colour;
    std::optional<m2::SequenceTracks<m2::Vec3>> colour_clips;
    std::optional<std::vector<BatchTrackPair>> opacity_clips;  // (alpha, weight) per sequence

    // Billboard.
    std::optional<BillboardInfo> billboard;
    bool soft_billboard = false;

    // WMO records only.
    bool interior = false;
    bool self_illuminated = false;
    std::array<uint8_t, 3> self_illumination_colour{};
    bool window = false;
    uint8_t wmo_batch_class = 255;  // 0 transition, 1 interior, 2 exterior; 255 in M2 records
};

}  // namespace korvath::formats

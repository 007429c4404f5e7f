#pragma once
// The M2 ("MD20") model reader of the 1.12.1 client: geometry, textures, render flags, bones,
// attachments, events, lookups and animation tracks; views are read on demand.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/m2/anim_track.hpp"
#include "korvath/m2/camera.hpp"
#include "korvath/m2/types.hpp"

namespace korvath::m2 {

// Error kind "M2Error" with these codes.
enum class M2ErrorCode : int { NotMd20 = 1, UnsupportedVersion = 2, Truncated = 3 };
inline constexpr std::string_view kM2Error = "M2Error";

struct M2Vertex {
    Vec3 position{};
    std::array<uint8_t, 4> bone_weights{};
    std::array<uint8_t, 4> bone_indices{};
    Vec3 normal{};
    Vec2 uv{};
};

enum class M2TextureKind : uint8_t { File, CreatureSkin1, CreatureSkin2, CreatureSkin3, Other };

struct M2Texture {
    M2TextureKind kind = M2TextureKind::File;
    uint32_t texture_type = 0;
    std::string name;  // the stored bytes up to the first zero, no change of character set
    bool wrap_x = false;
    bool wrap_y = false;
};

struct M2RenderFlag {
    uint16_t flags = 0;
    uint16_t blend = 0;
};

struct M2Bone {
    uint16_t key_bone_id = 0;
    uint32_t flags = 0;
    uint16_t parent = 0;
    Vec3 pivot{};  // NaN components read as 0
};

struct M2Attachment {
    uint16_t id = 0;
    uint16_t bone = 0;
    Vec3 position{};
};

struct M2Event {
    uint32_t id = 0;
    uint16_t bone = 0;
    Vec3 position{};
};

struct M2TextureTransform {
    M2AnimTrack<Vec3> translation;
    M2AnimTrack<Quat> rotation;
    M2AnimTrack<Vec3> scaling;
};

struct M2File {
    uint32_t version = 0;
    std::vector<M2Vertex> vertices;
    std::vector<M2Texture> textures;
    std::vector<M2RenderFlag> render_flags;
    std::vector<M2Bone> bones;
    std::vector<M2Attachment> attachments;
    std::vector<uint16_t> attachment_lookup;  // index into attachments, or 0xFFFF
    std::vector<M2Event> events;
    std::vector<uint16_t> sequence_lookup;
    std::vector<std::pair<uint16_t, uint16_t>> playable_lookup;
    std::vector<uint16_t> texture_lookup;
    std::vector<uint16_t> texture_unit_lookup;
    std::vector<uint16_t> transparency_lookup;
    std::vector<uint16_t> texture_transform_lookup;
    std::vector<M2AnimTrack<Vec3>> color_tracks;
    std::vector<M2AnimTrack<float>> color_alpha_tracks;
    std::vector<M2AnimTrack<float>> transparency_tracks;
    std::vector<M2TextureTransform> texture_transforms;
    std::vector<uint32_t> global_sequences;  // milliseconds
    std::vector<uint8_t> collision_indices;   // u16 each, little-endian
    std::vector<uint8_t> collision_vertices;  // 3 x f32 each
    std::vector<M2Camera> cameras;
    std::vector<uint16_t> camera_lookup;
    std::vector<uint16_t> blend_overrides;  // version 257 only
    uint32_t view_count = 0;
    uint32_t view_offset = 0;
    Vec3 bounds_min{};
    Vec3 bounds_max{};
    float bounds_radius = 0;
    Vec3 collision_min{};
    Vec3 collision_max{};
    float collision_radius = 0;
    std::optional<float> slot17_attachment_z;
};

struct M2Submesh {
    uint16_t id = 0;
    uint16_t index_start = 0;
    uint16_t index_count = 0;
};

struct M2Batch {
    uint16_t flags = 0;
    uint16_t shader = 0;
    uint16_t submesh = 0;
    uint16_t texture_combo = 0;
    uint16_t texcoord_combo = 0;
    uint16_t material = 0;
    uint16_t color = 0;
    uint16_t transparency_combo = 0;
    uint16_t texture_count = 0;
    uint16_t transform_combo = 0;
};

struct M2View {
    std::vector<uint16_t> vertex_indices;
    std::vector<uint16_t> triangles;
    std::vector<M2Submesh> submeshes;
    std::vector<M2Batch> batches;
};

// Errors: "not an MD20 model", "unsupported M2 version {} (expected 256..=263)", "truncated M2".
Result<M2File> m2_parse(std::span<const uint8_t> bytes);
// View `n` of the model (callers ask for view 0), read from the same bytes.
Result<M2View> m2_read_view(const M2File& model, std::span<const uint8_t> bytes, uint32_t n);
// The blend value (0..5) of a batch's texture stage 0 or 1.
uint8_t m2_stage_blend(const M2File& model, const M2Batch& batch, uint32_t stage);

}  // namespace korvath::m2

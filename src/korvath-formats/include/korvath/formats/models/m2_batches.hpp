#pragma once
// The render batches of an M2 model (skin profile 0, one record per texture unit, split by
// rigid billboarded bones), and the skinning attributes and per-sequence colour and opacity
// tracks they carry.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <string>
#include <string_view>

#include "korvath/core/error.hpp"
#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/models/model_batch.hpp"
#include "korvath/m2/key_track.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::formats {

struct BatchSequenceWindow {
    uint32_t start = 0;  // ms
    uint32_t end = 0;
    uint16_t animation_id = 0;
    uint8_t loop = 1;
};

// One window per sequence record inside the file.
std::vector<BatchSequenceWindow> batch_sequence_windows(std::span<const uint8_t> file,
                                                        uint32_t count, uint32_t offset);
// Normalised weights per index; (1, 0, 0, 0) for weights summing to 0 or an index outside the
// vertex list.
std::vector<std::array<float, 4>> batch_vertex_weights(std::span<const uint32_t> indices,
                                                       std::span<const m2::M2Vertex> vertices);
// Bone indices per index; (0, 0, 0, 0) for an index outside the vertex list.
std::vector<std::array<uint16_t, 4>> batch_vertex_bones(std::span<const uint32_t> indices,
                                                        std::span<const m2::M2Vertex> vertices);
m2::SequenceTracks<m2::Vec3> batch_colour_tracks(const m2::M2AnimTrack<m2::Vec3>& colour,
                                                 std::span<const uint32_t> global_sequences,
                                                 std::span<const BatchSequenceWindow> windows);
std::vector<BatchTrackPair> batch_alpha_track_pairs(const m2::M2AnimTrack<float>* alpha,
                                                    const m2::M2AnimTrack<float>* transparency,
                                                    std::span<const uint32_t> global_sequences,
                                                    std::span<const BatchSequenceWindow> windows);

// Up to three names for monster skins 1 to 3 (an absent name keeps the model's own texture).
using ReplaceableNames = std::span<const std::optional<std::string>>;

// The records in texture-unit order. Errors: "parsing M2: {}", "embedded skin: {}".
Result<std::vector<ModelBatch>> m2_build_batches(std::span<const uint8_t> file, std::string_view texture_folder,
                                                 ReplaceableNames replaceable_names);
// Reads the model from the game data by its normalised path; errors "reading M2 {}" and
// "parsing M2 {}" (the normalised path) around the cause.
Result<std::vector<ModelBatch>> m2_load_batches(const GameData& data, std::string_view path,
                                                ReplaceableNames replaceable_names);
// The same without replaceable names.
Result<std::vector<ModelBatch>> m2_batches_load_default(const GameData& data, std::string_view path);
// The folder of a normalised model path: up to its last '/' or ''; empty without one or when
// the only one comes first.
std::string_view model_texture_folder(std::string_view normalised_path);

// The mesh of one record over model vertices: each vertex once, in first-use order. Returns the
// record and the model vertex of each batch vertex.
std::pair<ModelBatch, std::vector<uint32_t>> m2_batch_mesh(std::span<const uint32_t> triangle_indices,
                                                           const m2::M2File& model,
                                                           std::optional<std::string> texture,
                                                           BlendClass blend_class, bool two_sided,
                                                           bool interior, bool unlit);
// One byte per bone: 1 when every vertex that uses it leans on it alone and whole triangles
// ride it together.
std::vector<uint8_t> m2_rigid_bone_flags(const m2::M2File& model, const m2::M2View& skin);
// The model vertices of a slice of the skin's index list, each mapped through the skin's vertex
// list; entries that do not resolve to a model vertex are left out.
std::vector<uint32_t> m2_map_skin_indices(std::span<const uint16_t> slice, const m2::M2View& skin,
                                          const m2::M2File& model);
// The model vertices of one triangle's three skin indices, those that resolve (the caller needs
// all three): returns how many were written to `out`.
size_t m2_map_skin_triangle(std::span<const uint16_t, 3> triangle, std::span<const uint16_t> skin_vertices,
                            size_t model_vertex_count, std::array<uint32_t, 3>& out);
// The clips of the spans for which the bone has one, in span order.
std::vector<BoneTranslationClip> m2_bone_translation_clips(std::span<const BatchSequenceWindow> spans,
                                                           std::span<const uint8_t> file, uint32_t bone);
std::optional<BoneTranslationClip> m2_bone_translation_clip(std::span<const uint8_t> file, uint32_t bone,
                                                            const BatchSequenceWindow& span);
std::optional<LoopScaleKeys> m2_bone_loop_scale(std::span<const uint8_t> file, uint32_t bone);
// The (time, value) pairs of a key array; none when any pair lies past the end of the file.
std::optional<std::vector<m2::M2Key<m2::Vec3>>> m2_read_vec3_keys(std::span<const uint8_t> file, uint64_t count,
                                                                  uint64_t time_offset, uint64_t value_offset);

}  // namespace korvath::formats

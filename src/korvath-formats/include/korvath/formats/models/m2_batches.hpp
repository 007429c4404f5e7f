#pragma once
// Skinning attributes and per-sequence colour and opacity tracks of an M2 render batch.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/m2/key_track.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::formats {

struct BatchSequenceWindow {
    uint32_t start = 0;  // ms
    uint32_t end = 0;
    uint16_t animation_id = 0;
    uint8_t loop = 1;
};

struct BatchTrackPair {
    std::optional<m2::KeyTrack> alpha;         // from the colour's alpha track
    std::optional<m2::KeyTrack> transparency;  // from the transparency track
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

}  // namespace korvath::formats

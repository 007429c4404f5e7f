#include "korvath/formats/models/m2_batches.hpp"

#include "korvath/m2/header_arrays.hpp"

namespace korvath::formats {
namespace {

std::optional<m2::SequenceWindow> window_of(const BatchSequenceWindow& w, size_t index) {
    if (w.loop == 2) return std::nullopt;
    return m2::SequenceWindow{index, w.start, w.end, w.loop == 1};
}

}  // namespace

std::vector<BatchSequenceWindow> batch_sequence_windows(std::span<const uint8_t> file,
                                                        uint32_t count, uint32_t offset) {
    std::vector<BatchSequenceWindow> windows;
    for (uint64_t i = 0;; ++i) {
        const auto s = m2::m2_sequence(file, m2::M2ArrayRef{count, offset}, i);
        if (!s) break;
        windows.push_back({s->start, s->end, s->id, static_cast<uint8_t>((s->flags & 0x1) == 0 ? 1 : 0)});
    }
    return windows;
}

std::vector<std::array<float, 4>> batch_vertex_weights(std::span<const uint32_t> indices,
                                                       std::span<const m2::M2Vertex> vertices) {
    std::vector<std::array<float, 4>> out;
    out.reserve(indices.size());
    for (uint32_t v : indices) {
        if (v >= vertices.size()) {
            out.push_back({1, 0, 0, 0});
            continue;
        }
        const auto& w = vertices[v].bone_weights;
        const float f[4] = {float(w[0]), float(w[1]), float(w[2]), float(w[3])};
        const float sum = f[0] + f[1] + f[2] + f[3];
        if (sum > 0.0f) out.push_back({f[0] / sum, f[1] / sum, f[2] / sum, f[3] / sum});
        else out.push_back({1, 0, 0, 0});
    }
    return out;
}

std::vector<std::array<uint16_t, 4>> batch_vertex_bones(std::span<const uint32_t> indices,
                                                        std::span<const m2::M2Vertex> vertices) {
    std::vector<std::array<uint16_t, 4>> out;
    out.reserve(indices.size());
    for (uint32_t v : indices) {
        if (v >= vertices.size()) {
            out.push_back({0, 0, 0, 0});
            continue;
        }
        const auto& b = vertices[v].bone_indices;
        out.push_back({b[0], b[1], b[2], b[3]});
    }
    return out;
}

m2::SequenceTracks<m2::Vec3> batch_colour_tracks(const m2::M2AnimTrack<m2::Vec3>& colour,
                                                 std::span<const uint32_t> global_sequences,
                                                 std::span<const BatchSequenceWindow> windows) {
    m2::SequenceTracks<m2::Vec3> tracks;
    tracks.reserve(windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        tracks.push_back(m2::key_track_build_vec3(colour, global_sequences, window_of(windows[i], i)));
    }
    return tracks;
}

std::vector<BatchTrackPair> batch_alpha_track_pairs(const m2::M2AnimTrack<float>* alpha,
                                                    const m2::M2AnimTrack<float>* transparency,
                                                    std::span<const uint32_t> global_sequences,
                                                    std::span<const BatchSequenceWindow> windows) {
    std::vector<BatchTrackPair> pairs;
    pairs.reserve(windows.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        const auto w = window_of(windows[i], i);
        BatchTrackPair p;
        if (alpha) p.alpha = m2::key_track_build_scalar_one(*alpha, global_sequences, w);
        if (transparency) p.transparency = m2::key_track_build_scalar_one(*transparency, global_sequences, w);
        pairs.push_back(std::move(p));
    }
    return pairs;
}

}  // namespace korvath::formats

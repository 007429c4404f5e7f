#pragma once
// Sampling an emitter's rate, on/off and parameter tracks, and small track utilities of the
// emitters, batches and effects.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/formats/particles/particle_emitter.hpp"
#include "korvath/m2/key_track.hpp"

namespace korvath::formats {

struct EmitterRateTracks {
    ScalarTracks emission_rate;
    ScalarTracks enabled;
    std::vector<uint8_t> window_loops;  // 1 loops, 0 not, 2 absent window
};

// One scalar track per window, built with key_track_build_scalar.
ScalarTracks scalar_sequence_tracks(const m2::M2AnimTrack<float>& raw,
                                    std::span<const std::optional<m2::SequenceWindow>> windows,
                                    std::span<const uint32_t> global_sequences);
EmitterRateTracks emitter_rate_tracks_build(
    const m2::M2AnimTrack<float>& emission_rate, const m2::M2AnimTrack<float>& enabled,
    std::span<const std::optional<m2::SequenceWindow>> windows,
    std::span<const uint32_t> global_sequences);

// The entry of the sequence (window 0 when none or out of range), sampled at the sequence time,
// or at the global clock for a global-sequence track.
float emitter_rate_at(const ParticleEmitterRecord& e, std::optional<size_t> sequence,
                      float sequence_time, double global_clock);
bool emitter_enabled_at(const ParticleEmitterRecord& e, std::optional<size_t> sequence,
                        float sequence_time, double global_clock);
// emission speed, speed variation, vertical range, horizontal range, gravity, lifespan,
// area length, area width, z source.
std::array<float, 9> emitter_params_at(const ParticleEmitterRecord& e,
                                       std::optional<size_t> sequence, float sequence_time,
                                       double global_clock);

float emitter_max_rate(const ScalarTracks& emission_rate);
float emitter_max_lifespan(const ScalarTracks& lifespan);
// The largest key value; the lowest finite f32 for a track without keys.
float key_track_max_value(const m2::KeyTrack& track);
float key_track_sample_scalar_or_one(const m2::KeyTrack& track, float time);

// The first entry when every entry equals it exactly (NaN never equal); otherwise null.
const m2::KeyTrackVec2* sequence_tracks_shared_vec2(const m2::SequenceTracks<m2::Vec2>& tracks);
const m2::KeyTrackVec3* sequence_tracks_shared_vec3(const m2::SequenceTracks<m2::Vec3>& tracks);

m2::Vec3 vec3_lerp(const m2::Vec3& a, const m2::Vec3& b, float t);

struct ChainEntry {
    int16_t next = -1;
    uint8_t kind = 0xFF;  // 0xFF: not present
};
// The first present entry following the chain from `start`; none at a dead end or a loop.
std::optional<size_t> chain_first_present(std::span<const ChainEntry> entries, uint16_t start);

template <typename Record>
bool list_has_key(std::span<const Record> records, uint32_t value) {
    for (const auto& r : records) {
        if (r.key == value) return true;
    }
    return false;
}

}  // namespace korvath::formats

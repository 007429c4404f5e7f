#pragma once
// Particle emitters of an M2 model as the particle simulation and drawing read them: every
// animated parameter as per-sequence tracks, the key data, the spline and the plain scalars.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvath/formats/particles/particle_keys.hpp"
#include "korvath/formats/particles/particle_spline.hpp"
#include "korvath/m2/key_track.hpp"
#include "korvath/m2/model.hpp"

namespace korvath::formats {

using ScalarTracks = m2::SequenceTracks<float>;

enum class EmitterShape : uint8_t { Plane = 0, Sphere = 1, Spline = 2 };
enum class ParticleBlendClass : uint8_t { Opaque = 0, Additive = 1, AlphaKey = 2, Blend = 3 };

struct ParticleEmitterRecord {
    ScalarTracks emission_rate;
    ScalarTracks enabled;
    std::vector<uint8_t> window_loops;  // per window: 1 loops, 0 not, 2 absent window
    ScalarTracks emission_speed;
    ScalarTracks speed_variation;
    ScalarTracks vertical_range;
    ScalarTracks horizontal_range;
    ScalarTracks gravity;
    ScalarTracks lifespan;
    ScalarTracks area_length;
    ScalarTracks area_width;
    ScalarTracks z_source;
    std::optional<std::string> geometry_model;
    std::optional<std::string> recursion_model;
    std::optional<std::string> texture;
    std::optional<ParticleSpline> spline;
    ParticleKeyData keys;
    uint32_t flags = 0;
    std::array<float, 3> position{};
    float tail_length = 0.0f;
    float drag = 0.0f;
    std::array<float, 3> tumble_min{};
    std::array<float, 3> tumble_max{};
    float burst_multiplier = 0.0f;
    float follow_speed_1 = 0.0f;
    float follow_scale_1 = 0.0f;
    float follow_speed_2 = 0.0f;
    float follow_scale_2 = 0.0f;
    float twinkle_speed = 0.0f;
    float twinkle_percent = 0.0f;
    float twinkle_scale_min = 0.0f;
    float twinkle_scale_max = 0.0f;
    float spin = 0.0f;
    uint16_t bone = 0;
    uint16_t tile_rows = 1;
    uint16_t tile_cols = 1;
    uint8_t unlit = 0;
    EmitterShape shape = EmitterShape::Plane;
    ParticleBlendClass blend_class = ParticleBlendClass::Blend;
    uint8_t particle_type = 0;
};

// Every emitter of the file in file order; never fails (unusable data gives an empty list).
std::vector<ParticleEmitterRecord> read_particle_emitters(std::span<const uint8_t> file);

// The pieces the reader is made of, shared with the ribbon reader.
m2::M2AnimTrack<float> read_particle_track(std::span<const uint8_t> file, uint64_t header_offset);
std::optional<std::string> read_m2_string(std::span<const uint8_t> file, uint64_t offset);
std::array<float, 3> read_vec3_at(std::span<const uint8_t> file, uint64_t offset);
std::vector<uint32_t> read_global_sequence_lengths(std::span<const uint8_t> file);
// The window of sequence record `position`, or none past the count or outside the file.
std::optional<m2::SequenceWindow> sequence_window_next(std::span<const uint8_t> file,
                                                       uint32_t count, uint32_t offset,
                                                       uint32_t position);
// One window per sequence record (until the first outside the file); the single window
// (0, 0, 0xFFFFFFFF, loop) when there is none.
std::vector<m2::SequenceWindow> read_sequence_windows(std::span<const uint8_t> file);

}  // namespace korvath::formats

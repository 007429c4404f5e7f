#pragma once
// Ready-to-sample animation tracks: keys in seconds from the start of one sequence window (or of
// a global sequence), a duration and three flags; the samplers evaluate them per frame without
// allocating, and the builders cut a raw file track into the track of one sequence window.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "korvath/m2/anim_track.hpp"
#include "korvath/m2/types.hpp"

namespace korvath::m2 {

template <typename V>
struct TrackKey {
    float time = 0;  // seconds
    V value{};
};

template <typename V>
struct BasicKeyTrack {
    std::vector<TrackKey<V>> keys;  // ascending time
    float duration = 0;             // seconds, never negative
    bool step = false;              // no interpolation between keys
    bool loop = false;
    bool global = false;            // runs on a global sequence; duration is its length
};

using KeyTrack = BasicKeyTrack<float>;
using KeyTrackVec2 = BasicKeyTrack<Vec2>;
using KeyTrackVec3 = BasicKeyTrack<Vec3>;
using KeyTrackQuat = BasicKeyTrack<Quat>;

// One animation sequence of a model as the track builders see it.
struct SequenceWindow {
    uint64_t sequence_index = 0;
    uint32_t start = 0;  // milliseconds on the animation timeline
    uint32_t end = 0;
    bool loop = false;
};

// One optional track per sequence window, in window order.
template <typename V>
using SequenceTracks = std::vector<std::optional<BasicKeyTrack<V>>>;

// Samplers. Time is in seconds; an empty track gives the caller's default (scalar), (0, 0),
// (1, 1, 1) or (0, 0, 0, 1).
float key_track_sample_scalar(const KeyTrack& track, float time, float fallback);
Vec2 key_track_sample_vec2(const KeyTrackVec2& track, float time);
Vec3 key_track_sample_vec3(const KeyTrackVec3& track, float time);
Quat key_track_sample_vec4(const KeyTrackQuat& track, float time);

// Samplers of raw keys inside one key range (first, last) at a time in milliseconds; none only
// for an empty key list. The partner of a range's last key is the next key of the whole list.
std::optional<float> range_sample_scalar(std::span<const M2Key<float>> keys, bool step,
                                         uint32_t first, uint32_t last, uint32_t time_ms);
std::optional<Vec2> range_sample_vec2(std::span<const M2Key<Vec2>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms);
std::optional<Vec3> range_sample_vec3(std::span<const M2Key<Vec3>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms);
std::optional<Quat> range_sample_vec4(std::span<const M2Key<Quat>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms);

// Window builders: the track of one sequence window (absent window: none), or of the global
// sequence the raw track runs on. A value equal to the builder's rest value gives none.
std::optional<KeyTrackVec2> key_track_build_vec2_zero(const M2AnimTrack<Vec2>& raw,
                                                      std::span<const uint32_t> global_sequences,
                                                      const std::optional<SequenceWindow>& window);
std::optional<KeyTrackVec2> key_track_build_vec2_one(const M2AnimTrack<Vec2>& raw,
                                                     std::span<const uint32_t> global_sequences,
                                                     const std::optional<SequenceWindow>& window);
std::optional<KeyTrackVec3> key_track_build_vec3(const M2AnimTrack<Vec3>& raw,
                                                 std::span<const uint32_t> global_sequences,
                                                 const std::optional<SequenceWindow>& window);
std::optional<KeyTrackQuat> key_track_build_quat(const M2AnimTrack<Quat>& raw,
                                                 std::span<const uint32_t> global_sequences,
                                                 const std::optional<SequenceWindow>& window);
std::optional<KeyTrack> key_track_build_scalar(const M2AnimTrack<float>& raw,
                                               std::span<const uint32_t> global_sequences,
                                               const std::optional<SequenceWindow>& window);
std::optional<KeyTrack> key_track_build_scalar_one(const M2AnimTrack<float>& raw,
                                                   std::span<const uint32_t> global_sequences,
                                                   const std::optional<SequenceWindow>& window);

// One key at time 0, duration 0, loop on, not global.
KeyTrack key_track_constant_scalar(float value, bool step);
KeyTrackVec2 key_track_constant_vec2(const Vec2& value, bool step);
KeyTrackQuat key_track_constant_vec4(const Quat& value, bool step);

// The x and y of a three-component raw track (texture offsets and scales are two-component).
M2AnimTrack<Vec2> m2_track_xy(const M2AnimTrack<Vec3>& raw);

}  // namespace korvath::m2

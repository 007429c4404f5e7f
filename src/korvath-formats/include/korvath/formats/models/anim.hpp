#pragma once
// Animation clips: the model's one timeline cut into a clip per sequence, with per-bone keys
// re-timed to seconds from the clip start and the events that fire inside it.

#include <array>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "korvath/m2/anim_track.hpp"
#include "korvath/m2/key_track.hpp"

namespace korvath::formats {

using Quat = std::array<float, 4>;  // x, y, z, w

// The rotation keys of a root bone over its stand clip.
struct StandRootRotation {
    struct Key {
        float time = 0.0f;  // seconds
        Quat rotation{0, 0, 0, 1};
    };
    std::vector<Key> keys;
    std::array<float, 3> pivot{};
    float duration = 0.0f;  // seconds
    bool interpolated = true;
};

struct BoneClipTracks {
    std::vector<m2::TrackKey<m2::Vec3>> translation;
    std::vector<m2::TrackKey<m2::Quat>> rotation;
    std::vector<m2::TrackKey<m2::Vec3>> scale;
    uint16_t bone = 0;
};

struct ClipEvent {
    float time = 0.0f;        // seconds from the clip start
    uint32_t identifier = 0;  // four ASCII characters as stored, such as "$CCH"
    uint32_t data = 0;
    m2::Vec3 position{};
    uint16_t bone = 0;
};

struct AnimClip {
    std::vector<BoneClipTracks> bones;  // bones with at least one key, in bone order
    std::vector<ClipEvent> events;      // by time
    uint64_t sequence_index = 0;
    uint32_t start = 0;
    uint32_t end = 0;
    float duration = 0.0f;  // seconds
    float move_speed = 0.0f;
    float blend_time = 0.0f;  // seconds
    m2::Vec3 bounds_centre{};
    float bounds_radius = 0.0f;
    m2::Vec3 bounds_min{};
    m2::Vec3 bounds_max{};
    uint32_t replay_min = 0;
    uint32_t replay_max = 0;
    uint16_t animation_id = 0;
    uint16_t frequency = 0;
    bool loop = false;
};

// One clip per sequence of positive length, in file order; empty for a file that is not an M2.
std::vector<AnimClip> anim_clips_read(std::span<const uint8_t> file);

// The keys of a bone track inside [start, end] ms, with boundary keys sampled where needed.
std::vector<m2::TrackKey<m2::Vec3>> bone_window_keys_vec3(const m2::M2AnimTrack<m2::Vec3>& track,
                                                          uint64_t sequence_index, uint32_t start,
                                                          uint32_t end);
std::vector<m2::TrackKey<m2::Quat>> bone_window_keys_quat(const m2::M2AnimTrack<m2::Quat>& track,
                                                          uint64_t sequence_index, uint32_t start,
                                                          uint32_t end);

// Every bone holds one key at the rest value (within 0.0001).
bool clip_is_rest_pose(std::span<const BoneClipTracks> bones);

// The rotating root bones of the first clip of animation 0, by bone index.
std::unordered_map<uint16_t, StandRootRotation> stand_root_rotations(std::span<const uint8_t> file);

}  // namespace korvath::formats

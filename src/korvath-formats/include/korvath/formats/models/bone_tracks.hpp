#pragma once
// Bone animation read straight from an M2 file: each bone's raw translation, rotation and scale
// tracks, the tracks that run on global sequences, and the hands-closed pose.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "korvath/m2/anim_track.hpp"
#include "korvath/m2/header_arrays.hpp"

namespace korvath::formats {

// A bone record's raw tracks: interpolation 0 means step; global_sequence 0xFFFF (-1) none.
struct BoneRawTracks {
    m2::M2AnimTrack<m2::Vec3> translation;
    m2::M2AnimTrack<m2::Quat> rotation;
    m2::M2AnimTrack<m2::Vec3> scale;
};

inline constexpr uint64_t kBoneRecordSize = m2::m2_record_size(m2::M2Array::Bones);

// value_size: 12 for translation and scale, 16 for rotation. A header past the file gives an
// empty track with no global sequence.
m2::M2AnimTrack<m2::Vec3> bone_raw_track_read_vec3(std::span<const uint8_t> file,
                                                   uint64_t header_offset, uint64_t value_size);
m2::M2AnimTrack<m2::Quat> bone_raw_track_read_quat(std::span<const uint8_t> file,
                                                   uint64_t header_offset, uint64_t value_size);
// The raw tracks of every bone record inside the file (at most the header's bone count).
std::vector<BoneRawTracks> bone_list_raw_tracks(std::span<const uint8_t> file);

template <typename V>
struct GlobalTrack {
    std::vector<m2::M2Key<V>> keys;  // file order
    uint32_t length = 0;             // milliseconds, never 0
};

struct GlobalBoneTracks {
    std::optional<GlobalTrack<m2::Vec3>> translation;
    std::optional<GlobalTrack<m2::Quat>> rotation;
    std::optional<GlobalTrack<m2::Vec3>> scale;
    uint16_t bone = 0;
};

// The length of global sequence `index`; none when outside the list or 0.
std::optional<uint32_t> global_sequence_length(std::span<const uint8_t> file, uint16_t index);
std::optional<GlobalTrack<m2::Vec3>> global_track_read_vec3(std::span<const uint8_t> file,
                                                            uint64_t header_offset);
std::optional<GlobalTrack<m2::Quat>> global_track_read_quat(std::span<const uint8_t> file,
                                                            uint64_t header_offset);
std::vector<GlobalBoneTracks> global_bone_tracks_read(std::span<const uint8_t> file);

// The rotations of the given bones at the start of the first sequence of animation 15.
std::vector<std::pair<uint16_t, m2::Quat>> hands_closed_pose(std::span<const uint8_t> file,
                                                             std::span<const uint16_t> bones);

}  // namespace korvath::formats

#include "korvath/formats/models/bone_tracks.hpp"

#include <cstring>

#include "korvath/m2/header_arrays.hpp"
#include "korvath/m2/key_track.hpp"
#include "models/file_bytes.hpp"
#include "models/m2_header.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

template <typename V>
V value_at(const FileBytes& b, uint64_t at);
template <>
m2::Vec3 value_at<m2::Vec3>(const FileBytes& b, uint64_t at) { return b.vec3(at); }
template <>
m2::Quat value_at<m2::Quat>(const FileBytes& b, uint64_t at) { return b.quat(at); }

// Keys while the timestamp and the value both lie inside the file.
template <typename V>
std::vector<m2::M2Key<V>> read_keys(const FileBytes& b, uint32_t count, uint64_t times,
                                    uint64_t values, uint64_t value_size) {
    std::vector<m2::M2Key<V>> keys;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t t = times + 4 * i, v = values + value_size * i;
        if (!b.fits(t, 4) || !b.fits(v, sizeof(V))) break;
        keys.push_back({b.u32(t), value_at<V>(b, v)});
    }
    return keys;
}

template <typename V>
m2::M2AnimTrack<V> read_raw(std::span<const uint8_t> file, uint64_t h, uint64_t value_size) {
    const FileBytes b{file};
    m2::M2AnimTrack<V> track;
    track.interpolation = 1;
    track.global_sequence = m2::kNoGlobalSequence;
    if (!b.fits(h, 28)) return track;
    track.interpolation = b.u16(h);
    track.global_sequence = b.u16(h + 2);
    const uint32_t range_count = b.u32(h + 4), range_offset = b.u32(h + 8);
    for (uint64_t i = 0; i < range_count && b.fits(range_offset + 8 * i, 8); ++i) {
        track.ranges.emplace_back(b.u32(range_offset + 8 * i), b.u32(range_offset + 8 * i + 4));
    }
    track.keys = read_keys<V>(b, b.u32(h + 12), b.u32(h + 16), b.u32(h + 24), value_size);
    return track;
}

template <typename V>
std::optional<GlobalTrack<V>> read_global(std::span<const uint8_t> file, uint64_t h) {
    const FileBytes b{file};
    if (!b.fits(h, 28)) return std::nullopt;
    const uint16_t index = b.u16(h + 2);
    if (index == m2::kNoGlobalSequence) return std::nullopt;
    const auto length = global_sequence_length(file, index);
    const uint32_t count = b.u32(h + 12);
    if (!length || count <= 1) return std::nullopt;
    GlobalTrack<V> track;
    track.keys = read_keys<V>(b, count, b.u32(h + 16), b.u32(h + 24), sizeof(V));
    if (track.keys.size() < 2) return std::nullopt;
    track.length = *length;
    return track;
}

}  // namespace

m2::M2AnimTrack<m2::Vec3> bone_raw_track_read_vec3(std::span<const uint8_t> file,
                                                   uint64_t header_offset, uint64_t value_size) {
    return read_raw<m2::Vec3>(file, header_offset, value_size);
}

m2::M2AnimTrack<m2::Quat> bone_raw_track_read_quat(std::span<const uint8_t> file,
                                                   uint64_t header_offset, uint64_t value_size) {
    return read_raw<m2::Quat>(file, header_offset, value_size);
}

std::vector<BoneRawTracks> bone_list_raw_tracks(std::span<const uint8_t> file) {
    const FileBytes b{file};
    std::vector<BoneRawTracks> bones;
    if (!detail::is_md20(b)) return bones;
    const m2::M2Records records = m2::m2_records(file, m2::M2Array::Bones);
    bones.reserve(records.count);
    for (uint64_t i = 0; i < records.count; ++i) {
        const uint64_t at = *records.at(i);
        bones.push_back({bone_raw_track_read_vec3(file, at + 12, 12),
                         bone_raw_track_read_quat(file, at + 40, 16),
                         bone_raw_track_read_vec3(file, at + 68, 12)});
    }
    return bones;
}

std::optional<uint32_t> global_sequence_length(std::span<const uint8_t> file, uint16_t index) {
    const auto length = m2::m2_global_sequence(file, index);
    if (!length || *length == 0) return std::nullopt;
    return length;
}

std::optional<GlobalTrack<m2::Vec3>> global_track_read_vec3(std::span<const uint8_t> file,
                                                            uint64_t header_offset) {
    return read_global<m2::Vec3>(file, header_offset);
}

std::optional<GlobalTrack<m2::Quat>> global_track_read_quat(std::span<const uint8_t> file,
                                                            uint64_t header_offset) {
    return read_global<m2::Quat>(file, header_offset);
}

std::vector<GlobalBoneTracks> global_bone_tracks_read(std::span<const uint8_t> file) {
    const FileBytes b{file};
    std::vector<GlobalBoneTracks> out;
    if (!detail::is_md20(b)) return out;
    // The three track headers end 96 bytes into a record: a record cut after them still counts.
    const m2::M2Records records = m2::m2_records(file, m2::M2Array::Bones, 96);
    for (uint64_t i = 0; i < records.count; ++i) {
        const uint64_t at = *records.at(i);
        GlobalBoneTracks g;
        g.translation = global_track_read_vec3(file, at + 12);
        g.rotation = global_track_read_quat(file, at + 40);
        g.scale = global_track_read_vec3(file, at + 68);
        g.bone = static_cast<uint16_t>(i);
        if (g.translation || g.rotation || g.scale) out.push_back(std::move(g));
    }
    return out;
}

std::vector<std::pair<uint16_t, m2::Quat>> hands_closed_pose(std::span<const uint8_t> file,
                                                             std::span<const uint16_t> bones) {
    const FileBytes b{file};
    std::vector<std::pair<uint16_t, m2::Quat>> pose;
    if (!detail::is_md20(b)) return pose;
    const auto sequence = m2::m2_find_sequence(file, 15);
    if (!sequence) return pose;
    for (uint16_t bone : bones) {
        const auto at = m2::m2_bone_record(file, bone);
        if (!at) continue;
        const auto track = bone_raw_track_read_quat(file, *at + 40, 16);
        if (track.global_sequence != m2::kNoGlobalSequence || track.keys.empty()) continue;
        const auto range = sequence->index < track.ranges.size()
                               ? track.ranges[sequence->index]
                               : std::pair<uint32_t, uint32_t>{0, static_cast<uint32_t>(track.keys.size() - 1)};
        const auto q = m2::range_sample_vec4(track.keys, track.interpolation == 0, range.first,
                                             range.second, sequence->start);
        if (q) pose.emplace_back(bone, *q);
    }
    return pose;
}

}  // namespace korvath::formats

#include "korvath/formats/models/anim.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "korvath/formats/models/bone_tracks.hpp"
#include "korvath/m2/header_arrays.hpp"
#include "korvath/m2/model.hpp"
#include "models/file_bytes.hpp"
#include "models/m2_header.hpp"

namespace korvath::formats {
namespace {

using detail::FileBytes;

struct RawEvent {
    uint32_t identifier = 0;
    uint32_t data = 0;
    uint16_t bone = 0;
    m2::Vec3 position{};
    std::vector<uint32_t> times;
};

std::vector<RawEvent> read_events(std::span<const uint8_t> file) {
    std::vector<RawEvent> events;
    for (uint64_t i = 0;; ++i) {
        const auto e = m2::m2_event(file, i);
        if (!e) break;
        events.push_back({e->id, e->data, static_cast<uint16_t>(e->bone), e->position, m2::m2_event_times(file, *e)});
    }
    return events;
}

template <typename V>
bool same(const V& a, const V& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (!(a[i] == b[i])) return false;
    }
    return true;
}

template <typename V>
std::optional<V> range_sample(std::span<const m2::M2Key<V>> keys, bool step, uint32_t a,
                              uint32_t b, uint32_t t) {
    if constexpr (std::is_same_v<V, m2::Vec3>) {
        return m2::range_sample_vec3(keys, step, a, b, t);
    } else {
        return m2::range_sample_vec4(keys, step, a, b, t);
    }
}

float seconds_since(uint32_t t, uint32_t start) {
    return t < start ? 0.0f : static_cast<float>(t - start) / 1000.0f;
}

template <typename V>
std::vector<m2::TrackKey<V>> window_keys(const m2::M2AnimTrack<V>& track, uint64_t sequence,
                                         uint32_t start, uint32_t end) {
    std::vector<m2::TrackKey<V>> out;
    const auto& keys = track.keys;
    if (keys.empty()) return out;
    if (track.global_sequence != m2::kNoGlobalSequence) {
        if (keys.size() == 1) out.push_back({0.0f, keys[0].value});
        return out;
    }
    const bool step = track.interpolation == 0;
    const auto range = sequence < track.ranges.size()
                           ? track.ranges[sequence]
                           : std::pair<uint32_t, uint32_t>{0, static_cast<uint32_t>(keys.size() - 1)};
    auto sample = [&](uint32_t t) {
        return *range_sample<V>(keys, step, range.first, range.second, t);
    };

    size_t first = keys.size(), last = 0, inside = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time < start || keys[i].time > end) continue;
        if (first == keys.size()) first = i;
        last = i;
        ++inside;
    }
    const float length = seconds_since(end, start);
    if (inside == 0) {
        const V a = sample(start), b = sample(end);
        out.push_back({0.0f, a});
        if (!same(a, b)) out.push_back({length, b});
        return out;
    }
    out.reserve(inside + 2);
    if (start < keys[first].time) {
        const V v = sample(start);
        if (!same(v, keys[first].value)) out.push_back({0.0f, v});
    }
    for (size_t i = first; i <= last; ++i) {
        if (keys[i].time >= start && keys[i].time <= end) {
            out.push_back({seconds_since(keys[i].time, start), keys[i].value});
        }
    }
    if (keys[last].time < end) {
        const V v = sample(end);
        if (!same(v, keys[last].value)) out.push_back({length, v});
    }
    return out;
}

// Orders f32 values as their IEEE total order does.
int32_t total_order_key(float f) {
    const auto bits = std::bit_cast<int32_t>(f);
    return bits < 0 ? bits ^ 0x7FFFFFFF : bits;
}

AnimClip read_clip(const FileBytes& b, const m2::M2Sequence& sequence,
                   const std::vector<BoneRawTracks>& bones, const std::vector<RawEvent>& events) {
    const uint64_t index = sequence.index, at = sequence.at;
    AnimClip c;
    c.sequence_index = index;
    c.animation_id = sequence.id;
    c.start = sequence.start;
    c.end = sequence.end;
    c.duration = seconds_since(c.end, c.start);
    c.move_speed = b.f32(at + 12);
    c.loop = (sequence.flags & 0x1) == 0;
    c.frequency = b.u16(at + 20);
    c.replay_min = b.u32(at + 24);
    c.replay_max = b.u32(at + 28);
    c.blend_time = static_cast<float>(b.u32(at + 32)) / 1000.0f;
    c.bounds_min = b.vec3(at + 36);
    c.bounds_max = b.vec3(at + 48);
    for (int i = 0; i < 3; ++i) c.bounds_centre[i] = (c.bounds_min[i] + c.bounds_max[i]) / 2.0f;
    c.bounds_radius = b.f32(at + 60);

    for (size_t i = 0; i < bones.size(); ++i) {
        BoneClipTracks t;
        t.translation = window_keys(bones[i].translation, index, c.start, c.end);
        t.rotation = window_keys(bones[i].rotation, index, c.start, c.end);
        t.scale = window_keys(bones[i].scale, index, c.start, c.end);
        t.bone = static_cast<uint16_t>(i);
        if (!t.translation.empty() || !t.rotation.empty() || !t.scale.empty()) {
            c.bones.push_back(std::move(t));
        }
    }
    for (const auto& e : events) {
        for (uint32_t t : e.times) {
            if (t < c.start || t > c.end) continue;
            c.events.push_back({seconds_since(t, c.start), e.identifier, e.data, e.position, e.bone});
        }
    }
    std::stable_sort(c.events.begin(), c.events.end(), [](const ClipEvent& x, const ClipEvent& y) {
        return total_order_key(x.time) < total_order_key(y.time);
    });
    return c;
}

}  // namespace

std::vector<m2::TrackKey<m2::Vec3>> bone_window_keys_vec3(const m2::M2AnimTrack<m2::Vec3>& track,
                                                          uint64_t sequence_index, uint32_t start,
                                                          uint32_t end) {
    return window_keys(track, sequence_index, start, end);
}

std::vector<m2::TrackKey<m2::Quat>> bone_window_keys_quat(const m2::M2AnimTrack<m2::Quat>& track,
                                                          uint64_t sequence_index, uint32_t start,
                                                          uint32_t end) {
    return window_keys(track, sequence_index, start, end);
}

std::vector<AnimClip> anim_clips_read(std::span<const uint8_t> file) {
    const FileBytes b{file};
    std::vector<AnimClip> clips;
    if (!detail::is_md20(b)) return clips;
    const auto bones = bone_list_raw_tracks(file);
    const auto events = read_events(file);
    for (uint64_t i = 0;; ++i) {
        const auto sequence = m2::m2_sequence(file, i);
        if (!sequence) break;
        if (!(seconds_since(sequence->end, sequence->start) > 0.0f)) continue;
        clips.push_back(read_clip(b, *sequence, bones, events));
    }
    return clips;
}

bool clip_is_rest_pose(std::span<const BoneClipTracks> bones) {
    constexpr float kTolerance = 0.0001f;
    for (const auto& t : bones) {
        if (t.translation.size() > 1 || t.rotation.size() > 1 || t.scale.size() > 1) return false;
        if (!t.translation.empty()) {
            for (float c : t.translation[0].value) {
                if (std::fabs(c) > kTolerance) return false;
            }
        }
        if (!t.rotation.empty() && std::fabs(std::fabs(t.rotation[0].value[3]) - 1.0f) > kTolerance) {
            return false;
        }
        if (!t.scale.empty()) {
            for (float c : t.scale[0].value) {
                if (std::fabs(c - 1.0f) > kTolerance) return false;
            }
        }
    }
    return true;
}

std::unordered_map<uint16_t, StandRootRotation> stand_root_rotations(std::span<const uint8_t> file) {
    std::unordered_map<uint16_t, StandRootRotation> out;
    const auto model = m2::m2_parse(file);
    if (!model) return out;
    const auto clips = anim_clips_read(file);
    const auto stand = std::find_if(clips.begin(), clips.end(),
                                    [](const AnimClip& c) { return c.animation_id == 0; });
    if (stand == clips.end()) return out;

    const FileBytes b{file};
    for (const auto& t : stand->bones) {
        if (t.rotation.size() < 2 || !t.translation.empty() || !t.scale.empty()) continue;
        if (t.bone >= model->bones.size()) continue;
        const auto& bone = model->bones[t.bone];
        if (static_cast<int16_t>(bone.parent) >= 0) continue;
        StandRootRotation r;
        r.keys.reserve(t.rotation.size());
        for (const auto& k : t.rotation) r.keys.push_back({k.time, k.value});
        r.pivot = bone.pivot;
        r.duration = stand->duration;
        const auto record = m2::m2_bone_record(file, t.bone);
        r.interpolated = record && b.u16(*record + 40) != 0;
        out.emplace(t.bone, std::move(r));
    }
    return out;
}

}  // namespace korvath::formats

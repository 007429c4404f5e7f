#include <cmath>

#include "korvath/m2/key_track.hpp"

namespace korvath::m2 {

namespace {

constexpr float kRestTolerance = 0.000001f;
constexpr float kF32Epsilon = 1.1920929e-7f;

template <typename V>
BasicKeyTrack<V> constant(const V& value, bool step) {
    BasicKeyTrack<V> t;
    t.keys.push_back({0.0f, value});
    t.duration = 0;
    t.step = step;
    t.loop = true;
    t.global = false;
    return t;
}

template <typename V>
std::optional<V> range_value(const std::vector<M2Key<V>>& keys, bool step, uint32_t a, uint32_t b,
                             uint32_t time);
template <>
std::optional<float> range_value(const std::vector<M2Key<float>>& k, bool s, uint32_t a,
                                 uint32_t b, uint32_t t) {
    return range_sample_scalar(k, s, a, b, t);
}
template <>
std::optional<Vec2> range_value(const std::vector<M2Key<Vec2>>& k, bool s, uint32_t a, uint32_t b,
                                uint32_t t) {
    return range_sample_vec2(k, s, a, b, t);
}
template <>
std::optional<Vec3> range_value(const std::vector<M2Key<Vec3>>& k, bool s, uint32_t a, uint32_t b,
                                uint32_t t) {
    return range_sample_vec3(k, s, a, b, t);
}
template <>
std::optional<Quat> range_value(const std::vector<M2Key<Quat>>& k, bool s, uint32_t a, uint32_t b,
                                uint32_t t) {
    return range_sample_vec4(k, s, a, b, t);
}

// The rest-value rules of one builder: for a whole-track constant and for a window constant,
// whether the constant is kept as a one-key track (true) or dropped (false).
template <typename V>
struct ConstantRule {
    bool (*keep_whole)(const V&);
    bool (*keep_window)(const V&);
};

template <typename V>
std::optional<BasicKeyTrack<V>> build(const M2AnimTrack<V>& raw, std::span<const uint32_t> gs,
                                      const std::optional<SequenceWindow>& window,
                                      ConstantRule<V> rule) {
    const auto& keys = raw.keys;
    if (keys.empty()) return std::nullopt;
    const bool step = raw.interpolation == 0;

    const V& first = keys.front().value;
    bool all_same = true;
    for (const auto& k : keys) {
        if (!(k.value == first)) {
            all_same = false;
            break;
        }
    }
    if (all_same) {
        if (!rule.keep_whole(first)) return std::nullopt;
        return constant(first, step);
    }

    if (raw.global_sequence != kNoGlobalSequence) {
        uint32_t length = 0;
        if (raw.global_sequence < gs.size()) length = gs[raw.global_sequence];
        if (length == 0) length = keys.back().time;
        if (length == 0) length = 1;
        BasicKeyTrack<V> t;
        t.keys.reserve(keys.size());
        for (const auto& k : keys) t.keys.push_back({static_cast<float>(k.time) / 1000.0f, k.value});
        t.duration = static_cast<float>(length) / 1000.0f;
        t.step = step;
        t.loop = true;
        t.global = true;
        return t;
    }

    if (!window) return std::nullopt;
    uint32_t first_index = 0, last_index = static_cast<uint32_t>(keys.size() - 1);
    if (window->sequence_index < raw.ranges.size()) {
        first_index = raw.ranges[window->sequence_index].first;
        last_index = raw.ranges[window->sequence_index].second;
    }
    const uint32_t start = window->start, end = window->end;
    const V s = *range_value(keys, step, first_index, last_index, start);
    if (end <= start) {
        if (!rule.keep_window(s)) return std::nullopt;
        return constant(s, step);
    }

    BasicKeyTrack<V> t;
    t.keys.push_back({0.0f, s});
    for (size_t j = first_index; j < keys.size() && j <= last_index; ++j) {
        const uint32_t time = keys[j].time;
        if (time > start && time < end)
            t.keys.push_back({static_cast<float>(time - start) / 1000.0f, keys[j].value});
    }
    const float length = static_cast<float>(end - start) / 1000.0f;
    t.keys.push_back({length, *range_value(keys, step, first_index, last_index, end)});
    t.duration = std::max(length, 0.001f);

    bool varies = false;
    for (const auto& k : t.keys) {
        if (!(k.value == s)) {
            varies = true;
            break;
        }
    }
    if (!varies) {
        if (!rule.keep_window(s)) return std::nullopt;
        return constant(s, step);
    }
    t.step = step;
    t.loop = window->loop;
    t.global = false;
    return t;
}

bool vec2_not_zero(const Vec2& v) {
    return !(std::fabs(v[0]) < kRestTolerance && std::fabs(v[1]) < kRestTolerance);
}
bool vec2_not_one(const Vec2& v) {
    return !(std::fabs(v[0] - 1) < kRestTolerance && std::fabs(v[1] - 1) < kRestTolerance);
}
bool quat_not_identity(const Quat& q) {
    return !(std::fabs(q[0]) < kRestTolerance && std::fabs(q[1]) < kRestTolerance &&
             std::fabs(q[2]) < kRestTolerance && std::fabs(q[3] - 1) < kRestTolerance);
}
bool never(const Vec3&) { return false; }
bool always(const float&) { return true; }
bool near_one(float v) { return std::fabs(v - 1) < kF32Epsilon; }
bool scalar_one_keep_whole(const float& v) { return !(v <= 0 || near_one(v)); }
bool scalar_one_keep_window(const float& v) { return !near_one(v); }

}  // namespace

std::optional<KeyTrackVec2> key_track_build_vec2_zero(const M2AnimTrack<Vec2>& raw,
                                                      std::span<const uint32_t> gs,
                                                      const std::optional<SequenceWindow>& w) {
    return build<Vec2>(raw, gs, w, {vec2_not_zero, vec2_not_zero});
}
std::optional<KeyTrackVec2> key_track_build_vec2_one(const M2AnimTrack<Vec2>& raw,
                                                     std::span<const uint32_t> gs,
                                                     const std::optional<SequenceWindow>& w) {
    return build<Vec2>(raw, gs, w, {vec2_not_one, vec2_not_one});
}
std::optional<KeyTrackVec3> key_track_build_vec3(const M2AnimTrack<Vec3>& raw,
                                                 std::span<const uint32_t> gs,
                                                 const std::optional<SequenceWindow>& w) {
    return build<Vec3>(raw, gs, w, {never, never});
}
std::optional<KeyTrackQuat> key_track_build_quat(const M2AnimTrack<Quat>& raw,
                                                 std::span<const uint32_t> gs,
                                                 const std::optional<SequenceWindow>& w) {
    return build<Quat>(raw, gs, w, {quat_not_identity, quat_not_identity});
}
std::optional<KeyTrack> key_track_build_scalar(const M2AnimTrack<float>& raw,
                                               std::span<const uint32_t> gs,
                                               const std::optional<SequenceWindow>& w) {
    return build<float>(raw, gs, w, {always, always});
}
std::optional<KeyTrack> key_track_build_scalar_one(const M2AnimTrack<float>& raw,
                                                   std::span<const uint32_t> gs,
                                                   const std::optional<SequenceWindow>& w) {
    return build<float>(raw, gs, w, {scalar_one_keep_whole, scalar_one_keep_window});
}

KeyTrack key_track_constant_scalar(float value, bool step) { return constant(value, step); }
KeyTrackVec2 key_track_constant_vec2(const Vec2& value, bool step) { return constant(value, step); }
KeyTrackQuat key_track_constant_vec4(const Quat& value, bool step) { return constant(value, step); }

M2AnimTrack<Vec2> m2_track_xy(const M2AnimTrack<Vec3>& raw) {
    M2AnimTrack<Vec2> out;
    out.interpolation = raw.interpolation;
    out.global_sequence = raw.global_sequence;
    out.ranges = raw.ranges;
    out.keys.reserve(raw.keys.size());
    for (const auto& k : raw.keys) out.keys.push_back({k.time, Vec2{k.value[0], k.value[1]}});
    return out;
}

}  // namespace korvath::m2

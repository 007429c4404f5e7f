#include <algorithm>
#include <cmath>

#include "korvath/m2/key_track.hpp"

namespace korvath::m2 {

namespace {

inline float lerp_value(float a, float b, float f) { return a + (b - a) * f; }

template <size_t N>
std::array<float, N> lerp_value(const std::array<float, N>& a, const std::array<float, N>& b,
                                float f) {
    std::array<float, N> r;
    for (size_t i = 0; i < N; ++i) r[i] = a[i] + (b[i] - a[i]) * f;
    return r;
}

template <typename V>
V sample(const BasicKeyTrack<V>& track, float t, const V& fallback) {
    const auto& keys = track.keys;
    if (keys.empty()) return fallback;
    if (!(track.duration > 0) || keys.size() == 1) return keys.front().value;

    if (track.loop) {
        t = std::fmod(t, track.duration);
        if (t < 0) t += std::fabs(track.duration);
    } else {
        t = std::clamp(t, 0.0f, track.duration);  // a NaN stays NaN
    }
    if (keys.front().time >= t) return keys.front().value;

    size_t i = 0;
    for (size_t j = 1; j < keys.size(); ++j) {
        if (keys[j].time <= t) {
            i = j;
        } else {
            break;
        }
    }
    if (track.step || i + 1 == keys.size() || !(keys[i].time < keys[i + 1].time))
        return keys[i].value;
    const float f = (t - keys[i].time) / (keys[i + 1].time - keys[i].time);
    return lerp_value(keys[i].value, keys[i + 1].value, f);
}

template <typename V>
std::optional<V> range_sample(std::span<const M2Key<V>> keys, bool step, uint32_t a, uint32_t b,
                              uint32_t time) {
    if (keys.empty()) return std::nullopt;
    const size_t n = keys.size();
    const size_t last = std::min<size_t>(b, n - 1);
    const size_t start = std::min<size_t>(a, n - 1);
    if (a >= last) return keys[start].value;

    size_t i = start;
    for (size_t j = start; j <= last; ++j) {
        if (keys[j].time > time) break;
        i = j;
    }
    if (step || i + 1 >= n || !(keys[i].time < keys[i + 1].time)) return keys[i].value;
    const float span = static_cast<float>(keys[i + 1].time - keys[i].time);
    float f = static_cast<float>(static_cast<int64_t>(time) - keys[i].time) / span;
    f = std::clamp(f, 0.0f, 1.0f);
    return lerp_value(keys[i].value, keys[i + 1].value, f);
}

}  // namespace

float key_track_sample_scalar(const KeyTrack& track, float time, float fallback) {
    return sample(track, time, fallback);
}
Vec2 key_track_sample_vec2(const KeyTrackVec2& track, float time) {
    return sample(track, time, Vec2{0, 0});
}
Vec3 key_track_sample_vec3(const KeyTrackVec3& track, float time) {
    return sample(track, time, Vec3{1, 1, 1});
}
Quat key_track_sample_vec4(const KeyTrackQuat& track, float time) {
    return sample(track, time, Quat{0, 0, 0, 1});
}

std::optional<float> range_sample_scalar(std::span<const M2Key<float>> keys, bool step,
                                         uint32_t first, uint32_t last, uint32_t time_ms) {
    return range_sample(keys, step, first, last, time_ms);
}
std::optional<Vec2> range_sample_vec2(std::span<const M2Key<Vec2>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms) {
    return range_sample(keys, step, first, last, time_ms);
}
std::optional<Vec3> range_sample_vec3(std::span<const M2Key<Vec3>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms) {
    return range_sample(keys, step, first, last, time_ms);
}
std::optional<Quat> range_sample_vec4(std::span<const M2Key<Quat>> keys, bool step,
                                      uint32_t first, uint32_t last, uint32_t time_ms) {
    return range_sample(keys, step, first, last, time_ms);
}

}  // namespace korvath::m2

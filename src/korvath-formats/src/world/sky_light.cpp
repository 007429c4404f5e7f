#include "korvath/formats/world/sky_light.hpp"

#include <algorithm>
#include <cmath>

namespace korvath::formats {

Quat stand_root_rotation_at(const StandRootRotation& r, float time) {
    if (r.keys.empty()) return {0, 0, 0, 1};
    float t = 0.0f;
    if (r.duration > 0.0f) {
        t = std::fmod(time, r.duration);
        if (t < 0.0f) t += r.duration;
    }
    if (r.keys.front().time >= t) return r.keys.front().rotation;
    const auto next = std::find_if(r.keys.begin(), r.keys.end(),
                                   [t](const StandRootRotation::Key& k) { return k.time > t; });
    if (next == r.keys.end()) return r.keys.back().rotation;
    const auto& p = *(next - 1);
    const auto& q = *next;
    if (!r.interpolated) return p.rotation;

    const float h = q.time > p.time ? (t - p.time) / (q.time - p.time) : 0.0f;
    Quat qr = q.rotation;
    float d = p.rotation[0] * qr[0] + p.rotation[1] * qr[1] + p.rotation[2] * qr[2] +
              p.rotation[3] * qr[3];
    if (d < 0.0f) {
        for (float& c : qr) c = -c;
        d = -d;
    }
    float w0 = 1.0f - h;
    float w1 = h;
    if (!(d > 0.9995f)) {
        const float theta = std::acos(std::max(d, -1.0f));
        const float s = std::sin(theta);
        w0 = std::sin((1.0f - h) * theta) / s;
        w1 = std::sin(h * theta) / s;
    }
    Quat out{};
    float length2 = 0.0f;
    for (int i = 0; i < 4; ++i) {
        out[i] = p.rotation[i] * w0 + qr[i] * w1;
        length2 += out[i] * out[i];
    }
    if (length2 > 0.0f) {
        const float length = std::sqrt(length2);
        for (float& c : out) c /= length;
    }
    return out;
}

std::array<float, 3> ms_vec3_track_sample(const MsVec3Track& track, uint32_t time_ms) {
    if (track.keys.empty()) return {1, 1, 1};
    const uint32_t t = time_ms % (track.duration == 0 ? 1 : track.duration);
    if (t <= track.keys.front().time) return track.keys.front().value;
    const auto next = std::find_if(track.keys.begin(), track.keys.end(),
                                   [t](const MsVec3Track::Key& k) { return k.time > t; });
    if (next == track.keys.end()) return track.keys.back().value;
    const auto& p = *(next - 1);
    const auto& q = *next;
    if (!track.interpolated) return p.value;
    const float tf = static_cast<float>(t);
    const float pf = static_cast<float>(p.time);
    const float qf = static_cast<float>(q.time);
    const float f = q.time > p.time ? (tf - pf) / (qf - pf) : 0.0f;
    std::array<float, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = p.value[i] + (q.value[i] - p.value[i]) * f;
    return out;
}

LightParamSet light_params_blend(const LightParamSet& a, const LightParamSet& b, float t) {
    LightParamSet out{};
    for (size_t i = 0; i < out.size(); ++i) out[i] = a[i] + (b[i] - a[i]) * t;
    return out;
}

}  // namespace korvath::formats

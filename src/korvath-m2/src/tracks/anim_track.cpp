#include "korvath/m2/anim_track.hpp"

#include <algorithm>

#include "bytes.hpp"

namespace korvath::m2 {

namespace {

using detail::Bytes;

template <typename T, typename ReadValue>
M2AnimTrack<T> read_track(std::span<const uint8_t> file, uint64_t h, uint64_t value_size,
                          ReadValue read_value) {
    Bytes b{file};
    M2AnimTrack<T> track;
    if (!b.fits(h, 28)) return track;
    track.interpolation = b.u16(h);
    track.global_sequence = b.u16(h + 2);

    const uint64_t time_count = b.u32(h + 12), time_offset = b.u32(h + 16);
    const uint64_t value_count = b.u32(h + 20), value_offset = b.u32(h + 24);
    const uint64_t n = std::min(time_count, value_count);
    // Never reserve more keys than the file could hold.
    track.keys.reserve(std::min(b.fitting(time_offset, n, 4), b.fitting(value_offset, n, value_size)));
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t t = time_offset + 4 * i, v = value_offset + value_size * i;
        if (!b.fits(t, 4) || !b.fits(v, value_size)) break;
        track.keys.push_back({b.u32(t), read_value(b, v)});
    }

    const uint64_t range_count = b.u32(h + 4), range_offset = b.u32(h + 8);
    const uint64_t ranges = b.fitting(range_offset, range_count, 8);
    track.ranges.reserve(ranges);
    for (uint64_t i = 0; i < ranges; ++i) {
        const uint64_t at = range_offset + 8 * i;
        track.ranges.emplace_back(b.u32(at), b.u32(at + 4));
    }
    return track;
}

}  // namespace

M2AnimTrack<Vec3> m2_track_read_vec3(std::span<const uint8_t> file, uint64_t h) {
    return read_track<Vec3>(file, h, 12, [](const Bytes& b, uint64_t at) { return b.vec3(at); });
}

M2AnimTrack<Quat> m2_track_read_quat(std::span<const uint8_t> file, uint64_t h) {
    return read_track<Quat>(file, h, 16, [](const Bytes& b, uint64_t at) { return b.quat(at); });
}

M2AnimTrack<float> m2_track_read_fixed16(std::span<const uint8_t> file, uint64_t h) {
    return read_track<float>(file, h, 2, [](const Bytes& b, uint64_t at) {
        return static_cast<float>(b.i16(at)) / 32767.0f;
    });
}

M2AnimTrack<M2SplineValue<float>> m2_track_read_spline_f32(std::span<const uint8_t> file,
                                                          uint64_t h) {
    return read_track<M2SplineValue<float>>(file, h, 12, [](const Bytes& b, uint64_t at) {
        return M2SplineValue<float>{b.f32(at), b.f32(at + 4), b.f32(at + 8)};
    });
}

M2AnimTrack<M2SplineValue<Vec3>> m2_track_read_spline_vec3(std::span<const uint8_t> file,
                                                          uint64_t h) {
    return read_track<M2SplineValue<Vec3>>(file, h, 36, [](const Bytes& b, uint64_t at) {
        return M2SplineValue<Vec3>{b.vec3(at), b.vec3(at + 12), b.vec3(at + 24)};
    });
}

Vec3 m2_lerp_vec3(const Vec3& a, const Vec3& b, float t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

Vec3 m2_weighted_sum4(const std::array<float, 4>& w, const Vec3& p0, const Vec3& p1,
                      const Vec3& p2, const Vec3& p3) {
    Vec3 r;
    for (int i = 0; i < 3; ++i) r[i] = w[0] * p0[i] + w[1] * p1[i] + w[2] * p2[i] + w[3] * p3[i];
    return r;
}

}  // namespace korvath::m2

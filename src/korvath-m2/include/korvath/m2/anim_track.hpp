#pragma once
// Animation tracks as the model file stores them: a 28-byte header pointing at flat arrays of
// key times and values, with one key range per animation sequence. The readers copy a track
// into owned lists; they never fail (a header or array outside the file reads as less).

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "korvath/m2/types.hpp"

namespace korvath::m2 {

template <typename T>
struct M2Key {
    uint32_t time = 0;  // milliseconds on the model's animation timeline
    T value{};
};

template <typename T>
struct M2AnimTrack {
    uint16_t interpolation = 0;
    uint16_t global_sequence = 0;  // as stored; 0xFFFF means none
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::vector<M2Key<T>> keys;
};

template <typename V>
struct M2SplineValue {
    V value{};
    V in_tangent{};
    V out_tangent{};
};

inline constexpr uint16_t kNoGlobalSequence = 0xFFFF;

M2AnimTrack<Vec3> m2_track_read_vec3(std::span<const uint8_t> file, uint64_t header_offset);
M2AnimTrack<Quat> m2_track_read_quat(std::span<const uint8_t> file, uint64_t header_offset);
// i16 fixed point read as value / 32767.
M2AnimTrack<float> m2_track_read_fixed16(std::span<const uint8_t> file, uint64_t header_offset);
M2AnimTrack<M2SplineValue<float>> m2_track_read_spline_f32(std::span<const uint8_t> file,
                                                          uint64_t header_offset);
M2AnimTrack<M2SplineValue<Vec3>> m2_track_read_spline_vec3(std::span<const uint8_t> file,
                                                          uint64_t header_offset);

// a + (b - a) * t per component.
Vec3 m2_lerp_vec3(const Vec3& a, const Vec3& b, float t);
// w0 p0 + w1 p1 + w2 p2 + w3 p3 per component (the basis of one cubic spline segment).
Vec3 m2_weighted_sum4(const std::array<float, 4>& w, const Vec3& p0, const Vec3& p1,
                      const Vec3& p2, const Vec3& p3);

}  // namespace korvath::m2

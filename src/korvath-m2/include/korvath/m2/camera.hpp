#pragma once
// Cameras, the camera lookup and the blend override list, read straight from a model's bytes.
// None of these readers fails: short or out-of-range data gives shorter lists.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "korvath/m2/anim_track.hpp"

namespace korvath::m2 {

struct M2Camera {
    uint32_t camera_type = 0;
    std::array<float, 3> params{};  // field of view, far clip, near clip
    M2AnimTrack<M2SplineValue<Vec3>> position_track;
    Vec3 position_base{};
    M2AnimTrack<M2SplineValue<Vec3>> target_track;
    Vec3 target_base{};
    M2AnimTrack<M2SplineValue<float>> roll_track;
};

// Empty for input shorter than 300 bytes.
std::vector<M2Camera> m2_read_cameras(std::span<const uint8_t> file);
// Empty for input shorter than 308 bytes.
std::vector<uint16_t> m2_read_camera_lookup(std::span<const uint8_t> file);
// Empty for input shorter than 332 bytes.
std::vector<uint16_t> m2_read_blend_overrides(std::span<const uint8_t> file);

}  // namespace korvath::m2

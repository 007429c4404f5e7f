#pragma once
// Sky model rotations, billboard tracks timed in milliseconds and light parameter blending.

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/formats/models/anim.hpp"

namespace korvath::formats {

struct MsVec3Track {
    struct Key {
        uint32_t time = 0;  // milliseconds
        std::array<float, 3> value{};
    };
    std::vector<Key> keys;
    uint32_t duration = 0;
    bool interpolated = true;
};

// The flat set of light values one light state gives.
using LightParamSet = std::array<float, 57>;

// The rotating root bones of a sky model's stand clip ("reading M2 {}" on a read failure).
Result<std::unordered_map<uint16_t, StandRootRotation>> sky_model_root_rotations_read(
    const GameData& data, std::string_view model_path);

// Spherical interpolation between the keys around the time, wrapped into the clip.
Quat stand_root_rotation_at(const StandRootRotation& r, float time);
std::array<float, 3> ms_vec3_track_sample(const MsVec3Track& track, uint32_t time_ms);
LightParamSet light_params_blend(const LightParamSet& a, const LightParamSet& b, float t);

}  // namespace korvath::formats

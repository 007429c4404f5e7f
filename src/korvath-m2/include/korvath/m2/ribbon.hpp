#pragma once
// Ribbon emitters of a model, read from its bytes with their tracks cut to the first sequence.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "korvath/m2/first_sequence.hpp"

namespace korvath::m2 {

struct M2Ribbon {
    std::optional<std::string> texture;
    bool has_material = false;
    uint16_t blend = 0;  // the render flag's blend (with has_material)
    uint8_t blend_code = 0;
    uint16_t bone = 0;
    Vec3 position{};
    FirstSequenceTrack<Vec3> color;
    FirstSequenceTrack<float> alpha;
    FirstSequenceTrack<float> height_above;
    FirstSequenceTrack<float> height_below;
    float edges_per_second = 0;
    float edge_lifetime = 0.25f;  // at least 0.25
    float gravity = 0;
    uint16_t texture_rows = 1;  // at least 1
    uint16_t texture_cols = 1;
    uint16_t texture_slot = 0;
    // Per sequence id: (seconds, visible byte) changes; none when never hidden.
    std::optional<std::map<uint16_t, std::vector<std::pair<float, uint8_t>>>> visibility;
};

// Never fails: short or damaged data gives fewer ribbons or defaults.
std::vector<M2Ribbon> m2_read_ribbons(std::span<const uint8_t> file);

}  // namespace korvath::m2

#pragma once
// The light at a place and a time of day, sampled from the light tables.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "korvath/formats/world/light_tables.hpp"
#include "korvath/formats/world/sky_light.hpp"

namespace korvath::formats {

// 57 floats; see light_state_for_params for the layout.
using LightState = LightParamSet;

enum class Submersion : uint8_t { Dry = 0, Water = 1, Ocean = 2, Magma = 3, Slime = 4 };

inline constexpr uint32_t kHalfMinutesPerDay = 2880;

std::optional<std::array<float, 3>> light_band_sample_color(const LightBand& band, uint32_t time);
std::optional<float> light_band_sample_float(const LightBand& band, uint32_t time);

// The built-in state used where no parameter set applies.
const LightState& light_state_default();

LightState light_state_for_params(const LightTables& tables, uint32_t params_id, uint32_t time);

LightState light_state_at(const LightTables& tables, uint32_t map, std::array<float, 3> position,
                          uint32_t time, uint8_t variant, uint8_t submersion, uint8_t override_flag);

// Each float a + (b - a) * weight.
LightState light_state_blend(const LightState& a, const LightState& b, float weight);

// (diffuse, ambient) factors under the ocean's surface; none out of the ocean.
std::optional<std::pair<float, float>> ocean_factors(uint8_t submersion, float eye_depth);

}  // namespace korvath::formats

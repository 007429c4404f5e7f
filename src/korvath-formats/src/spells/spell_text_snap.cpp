#include <bit>
#include <cmath>

#include "korvath/formats/soft_float/soft_float.hpp"
#include "korvath/formats/spells/spell_text.hpp"

namespace korvath::formats {

namespace {

uint32_t exponent_field(uint32_t bits) { return (bits >> 23) & 0xFF; }

}  // namespace

float det_f32_snap128(float x) {
    uint32_t bits = std::bit_cast<uint32_t>(x);
    if (exponent_field(bits) != 0) bits += 7u << 23;
    const float z = std::floor(soft_f32_add(std::bit_cast<float>(bits), 0.5f));
    const uint32_t zb = std::bit_cast<uint32_t>(z);
    if (exponent_field(zb) < 8) return 0.0f;
    return std::bit_cast<float>(zb - (7u << 23));
}

std::string i32_to_string(int32_t v) { return std::to_string(v); }

}  // namespace korvath::formats

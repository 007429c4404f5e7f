#include "korvath/formats/particles/particle_keys.hpp"

#include <algorithm>
#include <cmath>

namespace korvath::formats {
namespace {

// An f32 to i32 with saturation: NaN gives 0.
int32_t saturate_to_i32(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}

uint16_t cell(const CellRange& r, float a) {
    const float v = std::floor(static_cast<float>(r.base) + static_cast<float>(r.span) * a);
    return static_cast<uint16_t>(static_cast<uint32_t>(saturate_to_i32(v)) & 0xFF);
}

}  // namespace

CellRange CellRange::from_cells(uint16_t first, uint16_t last) {
    CellRange r{first, last, 0, 0};
    if (last >= first) {
        r.base = first;
        r.span = int32_t{last} - first + 1;
    } else {
        r.base = int32_t{first} + 1;
        r.span = int32_t{last} - first - 1;
    }
    return r;
}

ParticleKeySample particle_keys_at(const ParticleKeyData& keys, float t) {
    const float tc = std::clamp(t, 0.0f, 1.0f);
    const float m = std::clamp(keys.middle_time, 0.001f, 1.0f);
    const bool first_half = m >= tc;
    const int from = first_half ? 0 : 1;
    const float f_raw = first_half ? tc / m : (tc - m) / std::max(1.0f - m, 0.001f);
    const float w = std::clamp(f_raw, 0.0f, 1.0f) * 0.99f + 0.005f;

    ParticleKeySample out;
    for (int i = 0; i < 4; ++i) {
        const float a = keys.colours[from][i];
        const float b = keys.colours[from + 1][i];
        out.colour[i] = a + (b - a) * w;
    }
    out.size = keys.sizes[from] + (keys.sizes[from + 1] - keys.sizes[from]) * w;

    const float repeat = first_half ? keys.lifespan_repeat : keys.decay_repeat;
    float a = w;
    if (repeat != 1.0f) {
        const float rw = repeat * w;
        a = rw - std::trunc(rw);
    }
    out.head_cell = cell(first_half ? keys.head_lifespan_cells : keys.head_decay_cells, a);
    out.tail_cell = cell(first_half ? keys.tail_lifespan_cells : keys.tail_decay_cells, a);
    return out;
}

}  // namespace korvath::formats

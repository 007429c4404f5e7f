#pragma once
// Colour, size and texture cells of a particle along its lifetime: three keys (start, middle,
// end) and a cell range for each half of the lifetime.

#include <array>
#include <cstdint>

namespace korvath::formats {

// Texture cells first..last, walked forward or backward by floor(base + span * a), a in (0, 1).
struct CellRange {
    uint16_t first = 0;
    uint16_t last = 0;
    int32_t base = 0;
    int32_t span = 1;

    static CellRange from_cells(uint16_t first, uint16_t last);
};

struct ParticleKeyData {
    std::array<std::array<float, 4>, 3> colours{};  // start, middle, end; RGBA 0..1
    CellRange head_lifespan_cells;
    CellRange head_decay_cells;
    CellRange tail_lifespan_cells;
    CellRange tail_decay_cells;
    float lifespan_repeat = 1.0f;
    float decay_repeat = 1.0f;
    float middle_time = 0.5f;
    std::array<float, 3> sizes{};  // start, middle, end
};

struct ParticleKeySample {
    std::array<float, 4> colour{};
    float size = 0.0f;
    uint16_t head_cell = 0;
    uint16_t tail_cell = 0;
};

// The sample at fraction t of the particle's lifetime.
ParticleKeySample particle_keys_at(const ParticleKeyData& keys, float t);

}  // namespace korvath::formats

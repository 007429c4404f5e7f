#pragma once
// The run's random generator: one xoshiro256++ state. Every random choice of the simulation
// draws from it in program order, so a run repeats from its seed and its inputs.

#include <array>
#include <cstdint>

namespace tessmar::rogue::game {

struct RunRandom {
    std::array<uint64_t, 4> s{};

    // The state filled from a PCG32 sequence started at `seed`; an all-zero state is replaced
    // by SplitMix64 outputs from 0.
    [[nodiscard]] static RunRandom from_seed(uint64_t seed);

    [[nodiscard]] uint64_t next();
    // High 32 bits of the next output.
    [[nodiscard]] uint32_t next_u32();
    // Top 24 bits as a float in [0, 1): the chance test.
    [[nodiscard]] float chance();
    // Uniform in [a, b) from a 23-bit mantissa draw, redrawn at the upper bound. A range that is
// empty or not finite answers a without drawing.
    [[nodiscard]] float uniform(float a, float b);
    // Uniform integer below n (n > 0), without bias.
    [[nodiscard]] uint64_t below(uint64_t n);

    friend bool operator==(const RunRandom&, const RunRandom&) = default;
};

}  // namespace tessmar::rogue::game

#include "tessmar/rogue/game/run_random.hpp"

#include <bit>
#include <cmath>

namespace tessmar::rogue::game {
namespace {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

RunRandom RunRandom::from_seed(uint64_t seed) {
    RunRandom r;
    uint64_t pcg = seed;
    std::array<uint32_t, 8> words{};
    for (uint32_t& word : words) {
        pcg = pcg * 6364136223846793005ull + 11634580027462260723ull;
        const auto xorshifted = static_cast<uint32_t>(((pcg ^ (pcg >> 18)) >> 27));
        const auto rot = static_cast<int>(pcg >> 59);
        word = std::rotr(xorshifted, rot);
    }
    for (size_t i = 0; i < 4; ++i) r.s[i] = uint64_t{words[2 * i]} | (uint64_t{words[2 * i + 1]} << 32);
    if (r.s == std::array<uint64_t, 4>{}) {
        uint64_t x = 0;
        for (uint64_t& w : r.s) w = splitmix64(x);
    }
    return r;
}

uint64_t RunRandom::next() {
    const uint64_t result = std::rotl(s[0] + s[3], 23) + s[0];
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 45);
    return result;
}

uint32_t RunRandom::next_u32() { return static_cast<uint32_t>(next() >> 32); }

float RunRandom::chance() { return static_cast<float>(next() >> 40) * 0x1p-24f; }

float RunRandom::uniform(float a, float b) {
    if (!(a < b) || !std::isfinite(b - a)) return a;  // an empty or unbounded range has no draw
    for (;;) {
        const auto mantissa = static_cast<uint32_t>(next() >> 41);
        const float unit = std::bit_cast<float>(0x3F800000u | mantissa) - 1.0f;
        const float v = unit * (b - a) + a;
        if (v < b) return v;
    }
}

uint64_t RunRandom::below(uint64_t n) {
    const uint64_t limit = (n << std::countl_zero(n)) - 1;
    for (;;) {
        const unsigned __int128 m = static_cast<unsigned __int128>(next()) * n;
        if (static_cast<uint64_t>(m) <= limit) return static_cast<uint64_t>(m >> 64);
    }
}

}  // namespace tessmar::rogue::game

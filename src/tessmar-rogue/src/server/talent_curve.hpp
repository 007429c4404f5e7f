#pragma once
// The talent-point curve: the first point costs 80 experience, each further point 15 more,
// at most 51 points.

#include <cstdint>

namespace tessmar::rogue::server {

inline constexpr uint32_t MAX_TALENT_POINTS = 51;

struct TalentProgress {
    uint32_t points = 0;
    uint64_t into = 0;  // experience gathered toward the next point; 0 at the maximum
    uint64_t next = 0;  // that point's cost; 0 at the maximum
};

TalentProgress talent_progress(uint64_t experience);

}  // namespace tessmar::rogue::server

#pragma once
// Float to integer conversions of the grid code that never overflow: NaN gives 0, values past
// either end give that end. Every cell index computed from outside positions goes through
// these or through a range check made in floating point first.

#include <cmath>
#include <cstdint>
#include <limits>

namespace tessmar::rogue::terrain {

inline int32_t saturating_i32(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

inline uint32_t saturating_u32(double v) {
    if (std::isnan(v) || v <= 0) return 0;
    if (v >= 4294967295.0) return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(v);
}

}  // namespace tessmar::rogue::terrain

#pragma once
// Change ticks. The world's tick counts system runs and wraps at 2^32. A component or
// resource remembers the tick of its insertion (added) and of its last mutable access
// (changed). Seen from a system running at tick T whose previous run was at tick L, a value
// stamped C is new when (T - C) < min(T - L, kMaxChangeAge), all in wrapping 32-bit
// arithmetic. Stamps older than kMaxChangeAge are clamped forward every
// kCheckTickThreshold ticks so that they never wrap around into "new".

#include <algorithm>
#include <cstdint>

namespace korvath::platform {

inline constexpr std::uint32_t kCheckTickThreshold = 518'400'000u;
inline constexpr std::uint32_t kMaxChangeAge = 0xFFFF'FFFFu - (2 * kCheckTickThreshold - 1);

struct Tick {
    std::uint32_t value = 0;

    constexpr bool is_newer_than(Tick last_run, Tick this_run) const {
        std::uint32_t since_stamp = std::min(this_run.value - value, kMaxChangeAge);
        std::uint32_t since_system = std::min(this_run.value - last_run.value, kMaxChangeAge);
        return since_stamp < since_system;
    }
    // Clamps a stamp that has grown older than kMaxChangeAge.
    constexpr void check(Tick now) {
        if (now.value - value > kMaxChangeAge) value = now.value - kMaxChangeAge;
    }
    friend constexpr bool operator==(Tick, Tick) = default;
};

struct ComponentTicks {
    Tick added;
    Tick changed;
};

}  // namespace korvath::platform

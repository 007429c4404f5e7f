#pragma once
// Time: monotonic instants and the frame clocks. RealTime follows the wall clock; VirtualTime
// follows it scaled, pausable and with each step capped (250 ms by default, so a stall does
// not turn into a jump); Time is the clock systems read (a copy of the virtual one, taken in
// First each frame).

#include <chrono>
#include <optional>

#include "korvath/platform/fwd.hpp"
#include "korvath/platform/plugin.hpp"

namespace korvath::platform {

using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;
using Duration = std::chrono::duration<double>;

class Time {
public:
    Duration delta() const { return delta_; }
    Duration elapsed() const { return elapsed_; }
    float delta_secs() const { return float(delta_.count()); }
    double delta_secs_f64() const { return delta_.count(); }
    float elapsed_secs() const { return float(elapsed_.count()); }
    double elapsed_secs_f64() const { return elapsed_.count(); }
    void advance_by(Duration d) {
        delta_ = d;
        elapsed_ += d;
    }

private:
    Duration delta_{0};
    Duration elapsed_{0};
};

struct RealTime : Time {
    Instant startup = Clock::now();
    std::optional<Instant> first_update, last_update;
};

struct VirtualTime : Time {
    Duration max_delta = std::chrono::milliseconds(250);
    double relative_speed = 1.0;
    bool paused = false;
};

// How the clocks advance: from the clock (Automatic), to a given instant, or by a fixed step
// every frame (tests and captures).
struct TimeUpdateStrategy {
    enum class Kind { Automatic, ManualInstant, ManualDuration } kind = Kind::Automatic;
    Instant instant{};
    Duration duration{0};
};

// Advances RealTime, VirtualTime and Time; runs first in First.
void time_system(World& world);

struct TimePlugin : Plugin {
    void build(App& app) override;
};

}  // namespace korvath::platform

#include "korvath/protocol/world/movement_clock.hpp"

namespace korvath::protocol {

uint32_t MovementClock::now_ms() {
    uint32_t t = 0;
    if (source_) {
        t = source_();
    } else {
        auto now = std::chrono::steady_clock::now();
        if (!start_) start_ = now;
        auto elapsed = now - *start_;
        auto s = std::chrono::duration_cast<std::chrono::seconds>(elapsed);
        auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed - s).count();
        t = static_cast<uint32_t>(static_cast<uint64_t>(s.count()) * 1000u + static_cast<uint64_t>(ns) / 1000000u);
    }
    return t == 0 ? 1 : t;
}

}  // namespace korvath::protocol

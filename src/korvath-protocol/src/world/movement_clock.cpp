#include "korvath/protocol/world/movement_clock.hpp"

namespace korvath::protocol {

uint32_t MovementClock::now_ms() {
    uint32_t t = 0;
    if (source_) {
        t = source_();
    } else {
        auto now = std::chrono::steady_clock::now();
        if (!start_) start_ = now;
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - *start_).count();
        t = static_cast<uint32_t>(static_cast<uint64_t>(ms));  // wraps at 2^32
    }
    return t == 0 ? 1 : t;
}

}  // namespace korvath::protocol

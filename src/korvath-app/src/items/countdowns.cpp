#include "items/countdowns.hpp"

#include <chrono>

namespace korvath::app::items {

namespace {
std::optional<Instant> deadline(int32_t seconds, Instant now) {
    if (seconds < 1) return std::nullopt;
    return now + std::chrono::seconds(seconds);
}
}  // namespace

void item_duration_set(Countdowns& countdowns, int32_t seconds, Instant now) {
    countdowns.duration = deadline(seconds, now);
}

bool enchant_timer_set(Countdowns& countdowns, uint32_t slot, int32_t seconds, Instant now) {
    if (slot >= countdowns.enchants.size()) return false;
    countdowns.enchants[slot] = deadline(seconds, now);
    return true;
}

}  // namespace korvath::app::items

#include "items/countdowns.hpp"

#include <chrono>

namespace korvath::app::items {

namespace {
std::optional<Instant> deadline(uint32_t seconds, Instant now) {
    if (seconds < 1) return std::nullopt;
    return now + std::chrono::seconds(seconds);
}
}  // namespace

void countdown_set_duration(Countdowns& countdowns, uint32_t seconds, Instant now) {
    countdowns.duration = deadline(seconds, now);
}

bool countdown_set_enchant(Countdowns& countdowns, uint32_t slot, uint32_t seconds, Instant now) {
    if (slot >= countdowns.enchants.size()) return false;
    countdowns.enchants[slot] = deadline(seconds, now);
    return true;
}

}  // namespace korvath::app::items

#pragma once
// The setters of an item's timers: a deadline of `now` plus whole seconds; seconds below 1
// clear it.

#include <cstdint>

#include "net/objects/components.hpp"

namespace korvath::app::items {

using net::objects::Countdowns;
using net::objects::Instant;

void item_duration_set(Countdowns& countdowns, int32_t seconds, Instant now);
// False (nothing written) for a slot above 6.
bool enchant_timer_set(Countdowns& countdowns, uint32_t slot, int32_t seconds, Instant now);

}  // namespace korvath::app::items

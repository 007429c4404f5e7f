#pragma once
// The countdown setters of item timers: a deadline of now plus whole seconds; seconds below 1
// clear it.

#include <cstdint>

#include "net/objects/components.hpp"

namespace korvath::app::items {

using net::objects::Countdowns;
using net::objects::Instant;

void countdown_set_duration(Countdowns& countdowns, uint32_t seconds, Instant now);
// False (nothing written) for a slot above 6.
bool countdown_set_enchant(Countdowns& countdowns, uint32_t slot, uint32_t seconds, Instant now);

}  // namespace korvath::app::items

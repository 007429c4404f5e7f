#pragma once
// The rings and trinkets the client shows on the hero, kept in step with what the hero holds.

#include <cstdint>

#include "tessmar/rogue/game/offers/offer_card.hpp"

namespace tessmar::rogue::game::offers {

// Rebuilds the shown items: unchanged items keep their entry; new ones are made and put on
// their slots, vanished ones destroyed, emptied slots cleared.
void refresh_worn_jewelry(Run& run, OfferState& offers);

// The item entry the next made item gets (900000 + a process-wide count).
[[nodiscard]] uint32_t next_item_entry();

}  // namespace tessmar::rogue::game::offers

#pragma once
// Opening an offer, drawing its cards, and the player's answers: pick, reroll, banish, skip.
// A level-up (pending level-ups of the run) opens one with `draw_offer(run, state, levelup, true)`.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tessmar/rogue/game/offers/offer_card.hpp"

namespace tessmar::rogue::game::offers {

// Draws the cards of an offer of `kind` and shows them; `open` when opened from play (the run
// starts choosing), clear for a redraw or a follow-up offer.
void draw_offer(Run& run, OfferState& offers, OfferKind kind, bool open);

// Opens the level-up offer when levels are pending, the run plays, is no showcase, and levels
// are not being stored (or their spending was asked for).
void open_levelup_offer_when_due(Run& run);

// The player's level-up store: while held, level-ups wait for `open_pending_level_up`; letting go
// while levels wait opens their offer at once.
void hold_level_ups(Run& run, bool on);
void open_pending_level_up(Run& run);

// One more cache (a cache was bought) or guardian (a guardian fell) offer waits; it opens at once
// while the run plays and is no showcase, else after the offers before it are answered.
void queue_jewelry_offer(Run& run, OfferKind kind);

// The "choices" event of the open offer.
[[nodiscard]] std::string choices_event_json(const Run& run, const OfferState& offers, std::string_view why);

// The gold price of the next paid reroll: 100 × 3^paid, 4294967295 once it overflows.
[[nodiscard]] uint32_t reroll_price(uint32_t paid);

// The skip reward before the gold multiplier: max(cache price ÷ 4, 10).
[[nodiscard]] uint32_t skip_reward_base(uint32_t cache_price);

// Answers; each does nothing unless the run is choosing with an offer open.
void apply_offer_pick(Run& run, OfferState& offers, size_t index);
void reroll_offer(Run& run, OfferState& offers);
void banish_offer_card(Run& run, OfferState& offers, size_t index);
void skip_offer(Run& run, OfferState& offers);

// Ends an answered offer of `kind`: opens the next pending offer or resumes play.
void finish_offer(Run& run, OfferState& offers, OfferKind kind);

// Items shown on the hero are numbered process-wide; this starts the numbering again, so that a
// run replayed in the same process makes the same packets.
void reset_item_entries();

}  // namespace tessmar::rogue::game::offers

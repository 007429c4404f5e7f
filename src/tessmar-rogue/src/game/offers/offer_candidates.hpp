#pragma once
// The weighted draw without replacement shared by the spell and the jewelry offers.

#include <vector>

#include "tessmar/rogue/game/offers/offer_card.hpp"

namespace tessmar::rogue::game::offers {

struct OfferCandidate {
    float weight = 0;
    OfferPick pick;
};

// Appends a candidate, its pick built in place.
template <typename Pick>
void add_candidate(std::vector<OfferCandidate>& out, float weight, Pick pick) {
    OfferCandidate& c = out.emplace_back();
    c.weight = weight;
    c.pick.emplace<Pick>(std::move(pick));
}

// Up to `n` picks: each takes the first candidate whose weight exceeds what is left of a uniform
// draw over the remaining weights (the last one when rounding runs off the end).
[[nodiscard]] std::vector<OfferPick> weighted_draw(Run& run, std::vector<OfferCandidate> candidates, size_t n);

// Cards of a cache (bonus 0) or guardian (bonus 0.25) offer.
[[nodiscard]] std::vector<OfferCard> draw_jewelry_picks(Run& run, const OfferState& offers, float bonus);

}  // namespace tessmar::rogue::game::offers

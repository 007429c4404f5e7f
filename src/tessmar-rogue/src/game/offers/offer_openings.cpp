// When play opens an offer: levels gained, a cache bought, a guardian felled.

#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {
namespace {

bool offers_can_open(const Run& run) { return run.phase == RunPhase::playing && !run.showcase; }

}  // namespace

void open_levelup_offer_when_due(Run& run) {
    if (run.pending_levelups == 0 || !offers_can_open(run)) return;
    if (run.bank_levels && !run.spend_stored_levels) return;
    draw_offer(run, run.offers, OfferKind::levelup, true);
}

void hold_level_ups(Run& run, bool on) {
    run.bank_levels = on;
    if (!on) open_levelup_offer_when_due(run);
}

void open_pending_level_up(Run& run) {
    if (run.pending_levelups == 0 || run.phase != RunPhase::playing) return;
    run.spend_stored_levels = true;
    open_levelup_offer_when_due(run);
}

void queue_jewelry_offer(Run& run, OfferKind kind) {
    if (kind == OfferKind::cache) {
        ++run.offers.pending_caches;
    } else if (kind == OfferKind::guardian) {
        ++run.offers.pending_guardians;
    } else {
        return;
    }
    if (offers_can_open(run)) draw_offer(run, run.offers, kind, true);
}

}  // namespace tessmar::rogue::game::offers

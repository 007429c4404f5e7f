#include "net/session/reputations.hpp"

#include <algorithm>

#include "net/session/session_log.hpp"

namespace korvath::app::net::session {

namespace {

protocol::FactionState& slot_entry(Reputations& r, uint32_t slot) {
    if (r.standings.size() <= slot) r.standings.resize(slot + 1);
    return r.standings[slot];
}

}  // namespace

uint8_t standing_rank(int32_t standing) {
    static constexpr int32_t kBelow[] = {-6000, -3000, 0, 3000, 9000, 21000};
    if (standing > 41999) return 7;
    uint8_t rank = 0;
    while (rank < std::size(kBelow) && standing >= kBelow[rank]) ++rank;
    return rank;
}

std::optional<uint32_t> reputation_slot_check(uint32_t slot, std::string_view message) {
    if (slot < kReputationSlots) return slot;
    session_log().warn("net: {} names reputation slot {}, past the {}-entry faction list — dropped", message, slot,
                       kReputationSlots);
    return std::nullopt;
}

void on_reputations(platform::In<protocol::SessionEvent> event, platform::ResMut<Reputations> reputations) {
    if (auto* all = event->get_if<protocol::InitializeFactions>()) {
        session_log().info("net: reputation store ({} slots)", all->factions.size());
        auto& standings = reputations->standings;
        standings = std::move(all->factions);
        if (standings.size() > kReputationSlots) standings.resize(kReputationSlots);
    } else if (auto* forced = event->get_if<protocol::SetForcedReactions>()) {
        session_log().info("net: forced reactions ({} factions)", forced->reactions.size());
        reputations->forced_reactions = std::move(forced->reactions);
        ++reputations->revision;
    } else if (auto* visible = event->get_if<protocol::SetFactionVisible>()) {
        if (auto slot = reputation_slot_check(visible->reputation_list_id, "SMSG_SET_FACTION_VISIBLE"))
            slot_entry(*reputations, *slot).flags |= kFactionVisible;
    }
}

void on_reputation_delta(platform::In<protocol::SessionEvent> event, platform::ResMut<Reputations> reputations,
                         platform::ResMut<ReputationUpdates> updates) {
    auto* delta = event->get_if<protocol::SetFactionStanding>();
    if (!delta) return;
    for (const auto& change : delta->standings) {
        auto slot = reputation_slot_check(change.reputation_list_id, "SMSG_SET_FACTION_STANDING");
        if (!slot) continue;
        auto& entry = slot_entry(*reputations, *slot);
        entry.standing = change.standing;
        if (!(entry.flags & kFactionKeepHidden)) entry.flags |= kFactionVisible;
    }
    ++updates->count;
}

}  // namespace korvath::app::net::session

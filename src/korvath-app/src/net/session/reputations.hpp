#pragma once
// The character's standings with the factions, by reputation slot (0 to 63), and the forced
// reactions. The standing announcements in the chat feed are the chat module's part.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::session {

inline constexpr uint32_t kReputationSlots = 64;
inline constexpr uint8_t kFactionVisible = 0x01;
inline constexpr uint8_t kFactionKeepHidden = 0x04;

struct Reputations {
    std::vector<protocol::FactionState> standings;  // by reputation slot
    std::vector<protocol::ForcedReaction> forced_reactions;
    uint64_t revision = 0;  // raised when the forced reactions are replaced
};

// Standing updates applied (one per delta message).
struct ReputationUpdates {
    uint32_t count = 0;
};

// The rank 0 to 7 of a standing value.
uint8_t standing_rank(int32_t standing);

// Some(slot) below 64; otherwise a warning naming the message, and none.
std::optional<uint32_t> reputation_slot_check(uint32_t slot, std::string_view message);

// Kinds 58 (the whole list), 60 (forced reactions) and 61 (a faction made visible).
void on_reputations(platform::In<protocol::SessionEvent> event, platform::ResMut<Reputations> reputations);
// Kind 59: standing changes.
void on_reputation_delta(platform::In<protocol::SessionEvent> event, platform::ResMut<Reputations> reputations,
                         platform::ResMut<ReputationUpdates> updates);

}  // namespace korvath::app::net::session

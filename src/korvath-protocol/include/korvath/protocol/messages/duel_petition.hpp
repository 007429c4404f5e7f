#pragma once
// Duels, help-desk tickets, guild charters and the tabard designer.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "korvath/protocol/messages/boxed.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct DuelRequested {
    static constexpr uint16_t INDEX = message_index::DuelRequested;
    Guid flag = 0, initiator = 0;
};
struct DuelOutofbounds {
    static constexpr uint16_t INDEX = message_index::DuelOutofbounds;
};
struct DuelInbounds {
    static constexpr uint16_t INDEX = message_index::DuelInbounds;
};
struct DuelComplete {
    static constexpr uint16_t INDEX = message_index::DuelComplete;
    bool finished = false;
};
struct DuelWinner {
    static constexpr uint16_t INDEX = message_index::DuelWinner;
    bool fled = false;
    std::string winner, loser;
};
struct GmticketCreate {
    static constexpr uint16_t INDEX = message_index::GmticketCreate;
    uint32_t response = 0;
};
struct GmticketUpdatetext {
    static constexpr uint16_t INDEX = message_index::GmticketUpdatetext;
    uint32_t response = 0;
};
struct GmticketDeleteticket {
    static constexpr uint16_t INDEX = message_index::GmticketDeleteticket;
    uint32_t response = 0;
};
struct GmticketSystemstatus {
    static constexpr uint16_t INDEX = message_index::GmticketSystemstatus;
    uint32_t response = 0;
};
struct GmTicket {
    std::string text;
    uint8_t category = 0;
    float days_since_created = 0, days_since_oldest = 0, days_since_updated = 0;
    uint8_t escalation = 0, read_by_gm = 0;
};
struct GmticketGetticket {
    static constexpr uint16_t INDEX = message_index::GmticketGetticket;
    Boxed<GmTicket> ticket;
};

struct PetitionOffer {
    uint32_t index = 0, charter_entry = 0, charter_display_id = 0, cost = 0, trailing_word = 0;
};
struct PetitionShowlist {
    static constexpr uint16_t INDEX = message_index::PetitionShowlist;
    Guid npc = 0;
    std::vector<PetitionOffer> offers;
};
struct PetitionSignature {
    Guid signer = 0;
    uint32_t trailing_word = 0;
};
struct PetitionShowSignatures {
    static constexpr uint16_t INDEX = message_index::PetitionShowSignatures;
    Guid item = 0, owner = 0;
    uint32_t petition = 0;
    std::vector<PetitionSignature> signatures;
};
struct PetitionSignResults {
    static constexpr uint16_t INDEX = message_index::PetitionSignResults;
    Guid petition = 0, signer = 0;
    uint32_t result = 0;
};
struct PetitionDecline {
    static constexpr uint16_t INDEX = message_index::PetitionDecline;
    Guid player = 0;
};
struct TurnInPetitionResults {
    static constexpr uint16_t INDEX = message_index::TurnInPetitionResults;
    uint32_t result = 0;
};
struct PetitionInfo {
    uint32_t petition = 0;
    Guid owner = 0;
    std::string guild_name, body_text;
    uint32_t flags = 0, min_signatures = 0, max_signatures = 0, deadline = 0, issue_date = 0, allowed_guild = 0,
             allowed_classes = 0, allowed_races = 0;
    uint16_t allowed_genders = 0;
    uint32_t min_level = 0, max_level = 0;
    std::vector<std::string> choices;
    uint32_t trailing_word = 0;
};
struct PetitionQueryResponse {
    static constexpr uint16_t INDEX = message_index::PetitionQueryResponse;
    PetitionInfo info;
};
struct SaveGuildEmblem {
    static constexpr uint16_t INDEX = message_index::SaveGuildEmblem;
    uint32_t result = 0;
};
struct TabardvendorActivate {
    static constexpr uint16_t INDEX = message_index::TabardvendorActivate;
    Guid guid = 0;
};

}  // namespace korvath::protocol

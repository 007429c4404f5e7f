#pragma once
// World notices, sounds, weather, pet feedback, confirmations, renames and other single
// messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct LoginVerifyWorld {
    static constexpr uint16_t INDEX = message_index::LoginVerifyWorld;
    uint32_t map = 0;
    Vector3 position;
    float orientation = 0;
};
struct Weather {
    static constexpr uint16_t INDEX = message_index::Weather;
    uint32_t weather_type = 0;
    float intensity = 0;
    uint32_t sound = 0;
    bool abrupt = false;
};
struct PlayMusic {
    static constexpr uint16_t INDEX = message_index::PlayMusic;
    uint32_t sound = 0;
};
struct PlayObjectSound {
    static constexpr uint16_t INDEX = message_index::PlayObjectSound;
    uint32_t sound = 0;
    Guid object = 0;
};
struct PlaySound {
    static constexpr uint16_t INDEX = message_index::PlaySound;
    uint32_t sound = 0;
};
struct PetActionSound {
    static constexpr uint16_t INDEX = message_index::PetActionSound;
    Guid pet = 0;
    uint32_t sound = 0;
};
struct PetDismissSound {
    static constexpr uint16_t INDEX = message_index::PetDismissSound;
    uint32_t sound = 0;
    Vector3 position;
};
struct ServerNotice {
    static constexpr uint16_t INDEX = message_index::ServerNotice;
    uint32_t message_type = 0;
    std::string text;
};
struct AreaTriggerMessage {
    static constexpr uint16_t INDEX = message_index::AreaTriggerMessage;
    std::string text;
};
struct ChatPlayerNotFound {
    static constexpr uint16_t INDEX = message_index::ChatPlayerNotFound;
    std::string name;
};
struct ForcedReaction {
    uint32_t faction = 0, reaction = 0;
};
struct SetForcedReactions {
    static constexpr uint16_t INDEX = message_index::SetForcedReactions;
    std::vector<ForcedReaction> reactions;
};
struct CharRename {
    static constexpr uint16_t INDEX = message_index::CharRename;
    uint8_t result = 0;
    std::optional<std::pair<Guid, std::string>> renamed;
};
struct PetitionRename {
    static constexpr uint16_t INDEX = message_index::PetitionRename;
    Guid petition = 0;
    std::string new_name;
};
struct CorpseReclaimDelay {
    static constexpr uint16_t INDEX = message_index::CorpseReclaimDelay;
    uint32_t delay = 0;
};
struct StandstateUpdate {
    static constexpr uint16_t INDEX = message_index::StandstateUpdate;
    uint8_t stand_state = 0;
};
struct TalentWipeConfirm {
    static constexpr uint16_t INDEX = message_index::TalentWipeConfirm;
    Guid trainer = 0;
    uint32_t cost = 0;
};
struct PetActionFeedback {
    static constexpr uint16_t INDEX = message_index::PetActionFeedback;
    uint8_t feedback = 0;
};
struct BinderConfirm {
    static constexpr uint16_t INDEX = message_index::BinderConfirm;
    Guid binder = 0;
};
struct PetUnlearnConfirm {
    static constexpr uint16_t INDEX = message_index::PetUnlearnConfirm;
    Guid pet = 0;
    uint32_t cost = 0;
};
struct InvalidatePlayer {
    static constexpr uint16_t INDEX = message_index::InvalidatePlayer;
    Guid player = 0;
};
struct GmTicketStatusUpdate {
    static constexpr uint16_t INDEX = message_index::GmTicketStatusUpdate;
    uint32_t response = 0;
};
struct PetBroken {
    static constexpr uint16_t INDEX = message_index::PetBroken;
};
struct DurabilityDamageDeath {
    static constexpr uint16_t INDEX = message_index::DurabilityDamageDeath;
};
struct ChatRestricted {
    static constexpr uint16_t INDEX = message_index::ChatRestricted;
};

}  // namespace korvath::protocol

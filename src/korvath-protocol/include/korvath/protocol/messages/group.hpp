#pragma once
// Party, raid, instance and meeting-stone messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct PartyAura {
    uint8_t slot = 0;
    uint16_t spell = 0;
    friend bool operator==(const PartyAura&, const PartyAura&) = default;
};

struct PartyMemberStats {
    static constexpr uint16_t INDEX = message_index::PartyMemberStats;
    Guid guid = 0;
    bool full = false;
    std::optional<uint8_t> status;
    std::optional<uint16_t> current_health, max_health;
    std::optional<uint8_t> power_type;
    std::optional<uint16_t> current_power, max_power, level, zone;
    std::optional<std::pair<uint16_t, uint16_t>> position;
    std::optional<std::vector<PartyAura>> auras, more_auras;
    std::optional<Guid> pet_guid;
    std::optional<std::string> pet_name;
    std::optional<uint16_t> pet_model, pet_current_health, pet_max_health;
    std::optional<uint8_t> pet_power_type;
    std::optional<uint16_t> pet_current_power, pet_max_power;
    std::optional<std::vector<PartyAura>> pet_auras, pet_more_auras;
};

struct RaidGroupOnly {
    static constexpr uint16_t INDEX = message_index::RaidGroupOnly;
    uint32_t time = 0, error = 0;
};
struct SummonRequest {
    static constexpr uint16_t INDEX = message_index::SummonRequest;
    Guid summoner = 0;
    uint32_t zone = 0, time_to_accept = 0;
};
struct RaidInstanceLock {
    uint32_t map = 0, reset_time = 0, instance_id = 0;
};
struct RaidInstanceInfo {
    static constexpr uint16_t INDEX = message_index::RaidInstanceInfo;
    std::vector<RaidInstanceLock> locks;
};
struct RaidInstanceMessage {
    static constexpr uint16_t INDEX = message_index::RaidInstanceMessage;
    uint32_t message_type = 0, map = 0, time_left = 0;
};
struct InstanceSaveCreated {
    static constexpr uint16_t INDEX = message_index::InstanceSaveCreated;
    uint32_t value = 0;
};
struct InstanceReset {
    static constexpr uint16_t INDEX = message_index::InstanceReset;
    uint32_t map = 0;
};
struct InstanceResetFailed {
    static constexpr uint16_t INDEX = message_index::InstanceResetFailed;
    uint32_t reason = 0, map = 0;
};
struct UpdateLastInstance {
    static constexpr uint16_t INDEX = message_index::UpdateLastInstance;
    uint32_t map = 0;
};
struct UpdateInstanceOwnership {
    static constexpr uint16_t INDEX = message_index::UpdateInstanceOwnership;
    uint32_t value = 0;
};
struct RaidTargetMark {
    uint8_t icon = 0;
    Guid target = 0;
};
struct RaidTargetUpdateSingle {
    static constexpr uint16_t INDEX = message_index::RaidTargetUpdateSingle;
    RaidTargetMark mark;
};
struct RaidTargetUpdateList {
    static constexpr uint16_t INDEX = message_index::RaidTargetUpdateList;
    std::vector<RaidTargetMark> marks;
};
struct RaidReadyCheck {
    static constexpr uint16_t INDEX = message_index::RaidReadyCheck;
};
struct RaidReadyCheckReply {
    static constexpr uint16_t INDEX = message_index::RaidReadyCheckReply;
    Guid member = 0;
    uint8_t ready = 0;
};
struct QuestPushResult {
    static constexpr uint16_t INDEX = message_index::QuestPushResult;
    Guid player = 0;
    uint8_t result = 0;
};
struct MeetingstoneSetqueue {
    static constexpr uint16_t INDEX = message_index::MeetingstoneSetqueue;
    uint32_t area = 0;
    uint8_t status = 0;
};
// kind 0 complete, 1 in progress, 2 member added (member), 3 join failed (reason).
struct MeetingstoneStatus {
    static constexpr uint16_t INDEX = message_index::MeetingstoneStatus;
    uint8_t kind = 0;
    Guid member = 0;
    uint8_t reason = 0;
};

}  // namespace korvath::protocol

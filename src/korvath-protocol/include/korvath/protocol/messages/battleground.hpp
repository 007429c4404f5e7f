#pragma once
// Battleground, PvP, duel countdown and world-state messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct BattlefieldList {
    static constexpr uint16_t INDEX = message_index::BattlefieldList;
    Guid battlemaster = 0;
    uint32_t battleground_map = 0;
    uint8_t bracket = 0;
    std::vector<uint32_t> instances;
};
// kind: 0 nothing, 1 waiting in queue (a = average wait, b = time in queue), 2 waiting to
// join (a = time to join), 3 in progress (a, b).
struct BattlefieldQueueStatus {
    uint8_t kind = 0;
    uint32_t a = 0, b = 0;
};
struct BattlefieldStatus {
    static constexpr uint16_t INDEX = message_index::BattlefieldStatus;
    uint32_t queue_slot = 0, map = 0;
    uint8_t bracket = 0;
    uint32_t client_instance_id = 0, status_id = 0;
    BattlefieldQueueStatus status;
};
struct PvpScore {
    Guid player = 0;
    uint32_t rank = 0, killing_blows = 0, honorable_kills = 0, deaths = 0, bonus_honor = 0;
    std::vector<uint32_t> extra;
};
struct PvpLogData {
    static constexpr uint16_t INDEX = message_index::PvpLogData;
    bool ended = false;
    std::optional<uint8_t> winner;
    std::vector<PvpScore> players;
};
struct BattlegroundPosition {
    Guid player = 0;
    float x = 0, y = 0;
};
struct BattlegroundPlayerPositions {
    static constexpr uint16_t INDEX = message_index::BattlegroundPlayerPositions;
    std::vector<BattlegroundPosition> teammates;
    std::optional<BattlegroundPosition> carrier;
};
struct BattlegroundPlayerJoinedOrLeft {
    static constexpr uint16_t INDEX = message_index::BattlegroundPlayerJoinedOrLeft;
    Guid player = 0;
    bool joined = false;
};
struct GroupJoinedBattleground {
    static constexpr uint16_t INDEX = message_index::GroupJoinedBattleground;
    uint32_t value = 0;
};
struct AreaSpiritHealerTime {
    static constexpr uint16_t INDEX = message_index::AreaSpiritHealerTime;
    Guid spirit_healer = 0;
    uint32_t time = 0;
};
struct PvpCredit {
    static constexpr uint16_t INDEX = message_index::PvpCredit;
    uint32_t honor_points = 0;
    Guid victim = 0;
    uint32_t victim_rank = 0;
};
struct InspectHonorStats {
    static constexpr uint16_t INDEX = message_index::InspectHonorStats;
    Guid player = 0;
    uint8_t highest_rank = 0;
    uint32_t today_kills = 0;
    uint16_t yesterday_kills = 0, yesterday_second = 0, last_week_kills = 0, last_week_second = 0,
             this_week_kills = 0, this_week_second = 0;
    uint32_t lifetime_honorable = 0, lifetime_dishonorable = 0, yesterday_honor = 0, last_week_honor = 0,
             this_week_honor = 0, last_week_standing = 0;
    uint8_t rank_progress = 0;
};
struct DuelCountdown {
    static constexpr uint16_t INDEX = message_index::DuelCountdown;
    uint32_t seconds = 0;
};
struct WorldStateValue {
    uint32_t state = 0, value = 0;
};
struct InitWorldStates {
    static constexpr uint16_t INDEX = message_index::InitWorldStates;
    uint32_t map = 0, area = 0;
    std::vector<WorldStateValue> states;
};
struct UpdateWorldState {
    static constexpr uint16_t INDEX = message_index::UpdateWorldState;
    uint32_t state = 0, value = 0;
};
struct ZoneUnderAttack {
    static constexpr uint16_t INDEX = message_index::ZoneUnderAttack;
    uint32_t area = 0;
};
struct DefenseMessage {
    static constexpr uint16_t INDEX = message_index::DefenseMessage;
    uint32_t zone = 0;
    std::string text;
};

}  // namespace korvath::protocol

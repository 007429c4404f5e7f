#pragma once
// Session, character-state and handshake messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct BillingInfo {
    uint32_t time = 0;
    uint8_t flags = 0;
    uint32_t rested = 0;
    friend bool operator==(const BillingInfo&, const BillingInfo&) = default;
};

inline constexpr uint8_t AUTH_OK = 0x0C;
inline constexpr uint8_t AUTH_WAIT_QUEUE = 0x1B;

struct AuthChallenge {
    static constexpr uint16_t INDEX = message_index::AuthChallenge;
    uint32_t server_seed = 0;
};

struct AuthResponse {
    static constexpr uint16_t INDEX = message_index::AuthResponse;
    uint8_t result = 0;
    std::optional<BillingInfo> billing;
    std::optional<uint32_t> queue_position;
};

struct TutorialFlags {
    static constexpr uint16_t INDEX = message_index::TutorialFlags;
    std::vector<uint8_t> flags;
};

struct AddonInfoEntry {
    uint8_t addon_type = 0;
    bool info_present = false;
    bool key_present = false;
    std::optional<uint32_t> update_available;
    std::optional<std::string> url;
    friend bool operator==(const AddonInfoEntry&, const AddonInfoEntry&) = default;
};

struct AddonInfo {
    static constexpr uint16_t INDEX = message_index::AddonInfo;
    std::vector<AddonInfoEntry> entries;
};

struct CorpseLocation {
    uint32_t map = 0;
    float x = 0, y = 0, z = 0;
    uint32_t corpse_map = 0;
};
struct LevelUpGains {
    uint32_t level = 0, health = 0, mana = 0, rage = 0, focus = 0, energy = 0, happiness = 0, strength = 0,
             agility = 0, stamina = 0, intellect = 0, spirit = 0;
};

struct Bindpointupdate {
    static constexpr uint16_t INDEX = message_index::Bindpointupdate;
    float x = 0, y = 0, z = 0;
    uint32_t map = 0, area = 0;
};
struct Playerbound {
    static constexpr uint16_t INDEX = message_index::Playerbound;
    Guid binder = 0;
    uint32_t area = 0;
};
struct ClientControlUpdate {
    static constexpr uint16_t INDEX = message_index::ClientControlUpdate;
    Guid guid = 0;
    bool allow_move = false;
};
struct ResurrectRequest {
    static constexpr uint16_t INDEX = message_index::ResurrectRequest;
    Guid guid = 0;
    std::string name;
    bool spirit_healer = false, respect_timer = false;
};
struct SpiritHealerConfirm {
    static constexpr uint16_t INDEX = message_index::SpiritHealerConfirm;
    Guid guid = 0;
};
struct CorpseQuery {
    static constexpr uint16_t INDEX = message_index::CorpseQuery;
    uint8_t found = 0;
    std::optional<CorpseLocation> location;
};
struct Notification {
    static constexpr uint16_t INDEX = message_index::Notification;
    std::string text;
};
struct PlayedTime {
    static constexpr uint16_t INDEX = message_index::PlayedTime;
    uint32_t total = 0, level = 0;
};
struct QueryTimeResponse {
    static constexpr uint16_t INDEX = message_index::QueryTimeResponse;
    uint32_t time = 0;
};
struct Pong {
    static constexpr uint16_t INDEX = message_index::Pong;
    uint32_t sequence = 0;
};
struct LogXpgain {
    static constexpr uint16_t INDEX = message_index::LogXpgain;
    Guid target = 0;
    uint32_t total = 0, base = 0;
    bool kill = false;
};
struct LevelupInfo {
    static constexpr uint16_t INDEX = message_index::LevelupInfo;
    LevelUpGains gains;
};
struct ExplorationExperience {
    static constexpr uint16_t INDEX = message_index::ExplorationExperience;
    uint32_t area = 0, experience = 0;
};
struct MinimapPing {
    static constexpr uint16_t INDEX = message_index::MinimapPing;
    Guid guid = 0;
    float x = 0, y = 0;
};
struct RandomRoll {
    static constexpr uint16_t INDEX = message_index::RandomRoll;
    uint32_t min = 0, max = 0, roll = 0;
    Guid guid = 0;
};
struct StartMirrorTimer {
    static constexpr uint16_t INDEX = message_index::StartMirrorTimer;
    uint32_t timer = 0, remaining = 0, duration = 0;
    int32_t scale = 0;
    bool paused = false;
    uint32_t spell = 0;
};
struct PauseMirrorTimer {
    static constexpr uint16_t INDEX = message_index::PauseMirrorTimer;
    uint32_t timer = 0;
    bool paused = false;
};
struct StopMirrorTimer {
    static constexpr uint16_t INDEX = message_index::StopMirrorTimer;
    uint32_t timer = 0;
};
struct GameobjectDespawnAnim {
    static constexpr uint16_t INDEX = message_index::GameobjectDespawnAnim;
    Guid guid = 0;
};
struct FishNotHooked {
    static constexpr uint16_t INDEX = message_index::FishNotHooked;
};
struct FishEscaped {
    static constexpr uint16_t INDEX = message_index::FishEscaped;
};
struct ChatWrongFaction {
    static constexpr uint16_t INDEX = message_index::ChatWrongFaction;
};

struct MoveRelay {
    static constexpr uint16_t INDEX = message_index::MoveRelay;
    uint16_t opcode = 0;
    Guid guid = 0;
    MovementInfo movement;
};

struct Unhandled {
    static constexpr uint16_t INDEX = message_index::Unhandled;
    uint16_t opcode = 0;
};

}  // namespace korvath::protocol

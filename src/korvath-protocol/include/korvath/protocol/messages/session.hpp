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
    static constexpr uint16_t INDEX = 0;
    uint32_t server_seed = 0;
};

struct AuthResponse {
    static constexpr uint16_t INDEX = 1;
    uint8_t result = 0;
    std::optional<BillingInfo> billing;
    std::optional<uint32_t> queue_position;
};

struct TutorialFlags {
    static constexpr uint16_t INDEX = 43;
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
    static constexpr uint16_t INDEX = 275;
    std::vector<AddonInfoEntry> entries;
};

struct MoveRelay {
    static constexpr uint16_t INDEX = 13;
    uint16_t opcode = 0;
    Guid guid = 0;
    MovementInfo movement;
};

struct Unhandled {
    static constexpr uint16_t INDEX = 276;
    uint16_t opcode = 0;
};

}  // namespace korvath::protocol

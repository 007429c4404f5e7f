#pragma once
// Character list, login, logout and world transfer messages.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct CharEquipment {
    uint32_t display_id = 0;
    uint8_t inventory_type = 0;
    friend bool operator==(const CharEquipment&, const CharEquipment&) = default;
};

struct CharEnumEntry {
    Guid guid = 0;
    std::string name;
    uint8_t race = 0, char_class = 0, gender = 0, skin = 0, face = 0, hair_style = 0, hair_color = 0,
            facial_hair = 0, level = 0;
    uint32_t zone = 0, map = 0;
    Vector3 position;
    uint32_t flags = 0;
    uint32_t pet_display_id = 0, pet_level = 0, pet_family = 0;
    std::array<CharEquipment, 19> equipment{};
    friend bool operator==(const CharEnumEntry&, const CharEnumEntry&) = default;
};

struct CharEnum {
    static constexpr uint16_t INDEX = message_index::CharEnum;
    std::vector<CharEnumEntry> characters;
};
struct CharCreate {
    static constexpr uint16_t INDEX = message_index::CharCreate;
    uint8_t result = 0;
};
struct CharDelete {
    static constexpr uint16_t INDEX = message_index::CharDelete;
    uint8_t result = 0;
};
struct CharacterLoginFailed {
    static constexpr uint16_t INDEX = message_index::CharacterLoginFailed;
    uint8_t result = 0;
};
struct TriggerCinematic {
    static constexpr uint16_t INDEX = message_index::TriggerCinematic;
    uint32_t cinematic_id = 0;
};
struct NewWorld {
    static constexpr uint16_t INDEX = message_index::NewWorld;
    uint32_t map = 0;
    Vector3 position;
    float orientation = 0;
};
struct TransferPending {
    static constexpr uint16_t INDEX = message_index::TransferPending;
    uint32_t map = 0;
    struct Transport {
        uint32_t transport_entry = 0;
        uint32_t transport_map = 0;
    };
    std::optional<Transport> transport;
};
struct TransferAborted {
    static constexpr uint16_t INDEX = message_index::TransferAborted;
    uint8_t reason = 0;
};
struct LoginSettimespeed {
    static constexpr uint16_t INDEX = message_index::LoginSettimespeed;
    uint32_t day = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    float speed = 0;
};
struct LogoutComplete {
    static constexpr uint16_t INDEX = message_index::LogoutComplete;
};
struct LogoutResponse {
    static constexpr uint16_t INDEX = message_index::LogoutResponse;
    uint32_t reason = 0;
    bool instant = false;
};
struct LogoutCancelAck {
    static constexpr uint16_t INDEX = message_index::LogoutCancelAck;
};

}  // namespace korvath::protocol

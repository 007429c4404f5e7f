#pragma once
// The decoded server message and the decoder's entry points.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <variant>

#include "korvath/protocol/messages/movement.hpp"
#include "korvath/protocol/messages/reader.hpp"
#include "korvath/protocol/messages/session.hpp"
#include "korvath/protocol/messages/update_object.hpp"
#include "korvath/protocol/messages/variant_table.hpp"

namespace korvath::protocol {

using ServerMessageVariant =
    std::variant<AuthChallenge, AuthResponse, TutorialFlags, AddonInfo, MoveRelay, UpdateObject,
                 CompressedMoves, MonsterMove, ForceSpeedChange, SplineSetSpeed, SplineMoveToggle,
                 MoveTimeSkipped, Unhandled>;

// One decoded server message; its variant's INDEX is the message's index 0..276.
struct ServerMessage : ServerMessageVariant {
    using ServerMessageVariant::ServerMessageVariant;
    using ServerMessageVariant::operator=;
};

template <typename T>
using Decoded = std::expected<T, DecodeError>;

// Decodes one body read through `cursor`; on success the cursor stands after the last byte
// read, on failure it is left as given.
Decoded<ServerMessage> server_message_decode_body(uint16_t opcode, std::span<const uint8_t>& cursor);
Decoded<ServerMessage> server_message_decode(uint16_t opcode, std::span<const uint8_t> body);

struct CountedMessage {
    ServerMessage message;
    size_t unread = 0;  // body bytes the arm left unread; 0 for Unhandled
};
Decoded<CountedMessage> server_message_decode_counted(uint16_t opcode, std::span<const uint8_t> body);

bool is_movement_relay_opcode(uint16_t opcode);

// The variant index 0..276 of a decoded message.
uint16_t server_message_index(const ServerMessage& message);
std::string_view speed_kind_name(SpeedKind kind);
std::string_view spline_toggle_name(SplineToggleKind kind, bool on);
// The message's name for logs.
std::string server_message_name(const ServerMessage& message);

}  // namespace korvath::protocol

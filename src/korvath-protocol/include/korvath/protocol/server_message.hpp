#pragma once
// The decoded server message and the decoder's entry points.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <variant>

#include "korvath/protocol/messages/reader.hpp"
#include "korvath/protocol/messages/session.hpp"
#include "korvath/protocol/messages/variant_table.hpp"

namespace korvath::protocol {

using ServerMessage = std::variant<AuthChallenge, AuthResponse, TutorialFlags, AddonInfo, MoveRelay,
                                   Unhandled>;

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
// The message's name for logs.
std::string server_message_name(const ServerMessage& message);

}  // namespace korvath::protocol

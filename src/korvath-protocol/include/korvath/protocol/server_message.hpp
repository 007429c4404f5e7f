#pragma once
// The decoded server message and the decoder's entry points.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <memory>

#include "korvath/protocol/any_box.hpp"
#include "korvath/protocol/messages/battleground.hpp"
#include "korvath/protocol/messages/character.hpp"
#include "korvath/protocol/messages/chat.hpp"
#include "korvath/protocol/messages/combat.hpp"
#include "korvath/protocol/messages/duel_petition.hpp"
#include "korvath/protocol/messages/group.hpp"
#include "korvath/protocol/messages/guild.hpp"
#include "korvath/protocol/messages/inventory.hpp"
#include "korvath/protocol/messages/loot.hpp"
#include "korvath/protocol/messages/mail.hpp"
#include "korvath/protocol/messages/movement.hpp"
#include "korvath/protocol/messages/notices.hpp"
#include "korvath/protocol/messages/npc.hpp"
#include "korvath/protocol/messages/queries.hpp"
#include "korvath/protocol/messages/quests.hpp"
#include "korvath/protocol/messages/session.hpp"
#include "korvath/protocol/messages/social.hpp"
#include "korvath/protocol/messages/spell_log.hpp"
#include "korvath/protocol/messages/spells.hpp"
#include "korvath/protocol/messages/update_object.hpp"
#include "korvath/protocol/messages/reader.hpp"
#include "korvath/protocol/messages/variant_table.hpp"

namespace korvath::protocol {

// One decoded server message: one of the 277 message types (each names its index 0..276
// as INDEX), held by value behind one owning pointer so that the message stays small and
// moves cheaply between threads.
class ServerMessage {
public:
    template <typename T>
        requires requires { T::INDEX; }
    ServerMessage(T message)  // NOLINT: a message converts implicitly
        : index_(T::INDEX), box_(AnyBox::make(std::move(message))) {}

    ServerMessage(ServerMessage&&) noexcept = default;
    ServerMessage& operator=(ServerMessage&&) noexcept = default;
    ServerMessage(const ServerMessage& other) : index_(other.index_), box_(other.box_.clone()) {}
    ServerMessage& operator=(const ServerMessage& other) {
        if (this != &other) *this = ServerMessage(other);
        return *this;
    }

    uint16_t index() const { return index_; }

    template <typename T>
    bool holds() const {
        return index_ == T::INDEX;
    }
    template <typename T>
    T* get_if() {
        return holds<T>() ? &box_.get<T>() : nullptr;
    }
    template <typename T>
    const T* get_if() const {
        return holds<T>() ? &box_.get<T>() : nullptr;
    }
    // The message as T; the caller has checked the index.
    template <typename T>
    T& get() {
        return box_.get<T>();
    }
    template <typename T>
    const T& get() const {
        return box_.get<T>();
    }
    // Hands the stored message over whole (the event expansion moves it into an event).
    AnyBox release() && { return std::move(box_); }

private:
    uint16_t index_;
    AnyBox box_;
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
inline uint16_t server_message_index(const ServerMessage& message) { return message.index(); }
std::string_view speed_kind_name(SpeedKind kind);
std::string_view spline_toggle_name(SplineToggleKind kind, bool on);
// The message's name for logs.
std::string server_message_name(const ServerMessage& message);

}  // namespace korvath::protocol

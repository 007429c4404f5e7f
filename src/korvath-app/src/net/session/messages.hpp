#pragma once
// The session's framework messages: what the login, character-select and world screens read.
// The session handlers never change the client state themselves; they write these.

#include <cstdint>
#include <optional>
#include <string>

#include "korvath/platform/app.hpp"
#include "korvath/platform/message_store.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::session {

// The world session started: the character entered the world (one message for both edges).
struct WorldSessionStarted {
    std::optional<std::string> text;  // the optional text world entry carries
};
using WorldEntered = WorldSessionStarted;

// The server confirmed the logout; back to character select.
struct LoggedOut {};

// The world server accepted the session: character select is up.
struct EnterCharSelect {
    protocol::LoginContextEvent context;
};

// The session ended. `failed` non-zero: it ended in failure and asks for the log-in screen.
struct SessionLost {
    std::string reason;
    uint8_t failed = 0;
    bool driverless = false;  // failed, and nobody at the screen to dismiss a dialog
};

struct CharacterListReceived {
    protocol::CharEnumEvent list;
};

// A name or creature record became known for an object the client shows (written by the name
// handlers).
struct NameResolved {
    protocol::Guid guid = 0;
};

// A server or reader-thread event relayed unchanged (logon and character-screen events, the
// own mover's teleports, knock-backs and control updates), one message type per event kind.
template <typename Payload>
struct Relayed {
    Payload payload;
};
struct CharacterLoginRefused {
    uint8_t result = 0;
};
struct CinematicTriggered {
    uint32_t cinematic_id = 0;
};

// The arrival on a map, with the transport of the announced transfer (none when none was).
struct Worldported {
    std::optional<uint32_t> transport;
    uint32_t map = 0;
    protocol::Vector3 position;
    float orientation = 0;
    bool new_world = false;
};

// Writes one session message; its type is registered by the session's registrations.
template <typename T>
void session_write(platform::World& world, T message) {
    world.resource_mut<platform::Messages<T>>().write(std::move(message));
}

// Registrations of the message types, each skipped when already registered.
void register_world_session_started(platform::App& app);
void register_logged_out(platform::App& app);
void register_enter_char_select(platform::App& app);
void register_session_lost(platform::App& app);
void register_character_list_received(platform::App& app);
void register_name_resolved(platform::App& app);
// The relays of `on_login_edge` together.
void register_login_edge_messages(platform::App& app);
// `Worldported` and the relays of `on_mover_edge`.
void register_mover_messages(platform::App& app);

}  // namespace korvath::app::net::session

#pragma once
// The session's phases: logon and character screens relayed, world entry, logout and the end
// of the session. They write messages and a few resources, never the client state.

#include "korvath/platform/app.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::session {

void on_login_edge(platform::In<protocol::SessionEvent> event, platform::World& world);
void on_character_list(platform::In<protocol::SessionEvent> event, platform::World& world);
void on_connected(platform::In<protocol::SessionEvent> event, platform::World& world);
void on_logged_out(platform::In<protocol::SessionEvent> event, platform::World& world);
void on_disconnected(platform::In<protocol::SessionEvent> event, platform::World& world);

// Registers the session messages and resources, then the handlers under their kinds.
void register_session_handlers(platform::App& app);

}  // namespace korvath::app::net::session

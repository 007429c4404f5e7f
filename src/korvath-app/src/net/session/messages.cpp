#include "net/session/messages.hpp"

namespace korvath::app::net::session {

void register_world_session_started(platform::App& app) { platform::add_message<WorldSessionStarted>(app.world()); }
void register_logged_out(platform::App& app) { platform::add_message<LoggedOut>(app.world()); }
void register_enter_char_select(platform::App& app) { platform::add_message<EnterCharSelect>(app.world()); }
void register_session_lost(platform::App& app) { platform::add_message<SessionLost>(app.world()); }
void register_character_list_received(platform::App& app) {
    platform::add_message<CharacterListReceived>(app.world());
}

void register_login_edge_messages(platform::App& app) {
    auto& world = app.world();
    platform::add_message<LoginEdge<protocol::LoginStateEvent>>(world);
    platform::add_message<LoginEdge<protocol::RealmListEvent>>(world);
    platform::add_message<LoginEdge<protocol::AddonInfoListEvent>>(world);
    platform::add_message<LoginEdge<protocol::LoginValueEvent>>(world);
    platform::add_message<LoginEdge<protocol::LogonProgressEvent>>(world);
    platform::add_message<LoginEdge<protocol::LogonErrorEvent>>(world);
    platform::add_message<LoginEdge<protocol::CharacterResultEvent>>(world);
    platform::add_message<LoginEdge<protocol::CharacterRenamedEvent>>(world);
    platform::add_message<CharacterLoginRefused>(world);
    platform::add_message<CinematicTriggered>(world);
}

}  // namespace korvath::app::net::session

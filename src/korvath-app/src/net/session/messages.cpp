#include "net/session/messages.hpp"

namespace korvath::app::net::session {

void register_world_session_started(platform::App& app) { platform::add_message<WorldSessionStarted>(app.world()); }
void register_logged_out(platform::App& app) { platform::add_message<LoggedOut>(app.world()); }
void register_enter_char_select(platform::App& app) { platform::add_message<EnterCharSelect>(app.world()); }
void register_session_lost(platform::App& app) { platform::add_message<SessionLost>(app.world()); }
void register_character_list_received(platform::App& app) {
    platform::add_message<CharacterListReceived>(app.world());
}

void register_name_resolved(platform::App& app) { platform::add_message<NameResolved>(app.world()); }

void register_login_edge_messages(platform::App& app) {
    auto& world = app.world();
    platform::add_message<Relayed<protocol::LoginStateEvent>>(world);
    platform::add_message<Relayed<protocol::RealmListEvent>>(world);
    platform::add_message<Relayed<protocol::AddonInfoListEvent>>(world);
    platform::add_message<Relayed<protocol::LoginValueEvent>>(world);
    platform::add_message<Relayed<protocol::LogonProgressEvent>>(world);
    platform::add_message<Relayed<protocol::LogonErrorEvent>>(world);
    platform::add_message<Relayed<protocol::CharacterResultEvent>>(world);
    platform::add_message<Relayed<protocol::CharacterRenamedEvent>>(world);
    platform::add_message<CharacterLoginRefused>(world);
    platform::add_message<CinematicTriggered>(world);
}

void register_mover_messages(platform::App& app) {
    auto& world = app.world();
    platform::add_message<Worldported>(world);
    platform::add_message<Relayed<protocol::MoveTeleportAck>>(world);
    platform::add_message<Relayed<protocol::MoveKnockBack>>(world);
    platform::add_message<Relayed<protocol::ClientControlUpdate>>(world);
}

}  // namespace korvath::app::net::session

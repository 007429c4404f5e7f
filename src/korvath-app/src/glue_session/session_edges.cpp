#include "glue_session/session_edges.hpp"

namespace korvath::app::glue_session {

using client_state::ClientState;

void edge_logged_out(platform::MessageReader<net::session::LoggedOut> messages,
                     platform::ResMut<CharacterContext> context,
                     platform::ResMut<NextClientState> next) {
    if (!messages.read_one()) return;
    context->head = 0;
    next->set(ClientState::CharSelect);
}

void edge_world_started(platform::MessageReader<net::session::WorldSessionStarted> messages,
                        platform::ResMut<NextClientState> next) {
    if (!messages.read_one()) return;
    next->set(ClientState::InWorld);
}

void edge_char_select(platform::MessageReader<net::session::EnterCharSelect> messages,
                      platform::ResMut<CharacterContext> context,
                      platform::ResMut<NextClientState> next) {
    if (!messages.read_one()) return;
    context->head = 0;
    next->set(ClientState::CharSelect);
}

void edge_session_lost(platform::MessageReader<net::session::SessionLost> messages,
                       platform::ResMut<CharacterContext> context,
                       platform::ResMut<NextClientState> next) {
    if (!messages.read_until([](const net::session::SessionLost& m) { return m.failed != 0; }))
        return;
    context->head = 0;
    next->set(ClientState::Login);
}

}  // namespace korvath::app::glue_session

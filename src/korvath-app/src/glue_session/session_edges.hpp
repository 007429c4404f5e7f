#pragma once
// The session-edge systems: the session layer's messages move the client state. Each takes
// one pending message per run (the lost-session edge reads up to the first that asks for the
// log-in screen); later ones wait for the next frame.

#include "client_state/client_state.hpp"
#include "glue_session/glue_env.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/state.hpp"
#include "net/session/messages.hpp"

namespace korvath::app::glue_session {

using NextClientState = platform::NextState<client_state::ClientState>;

void edge_logged_out(platform::MessageReader<net::session::LoggedOut> messages,
                     platform::ResMut<CharacterContext> context,
                     platform::ResMut<NextClientState> next);
void edge_world_started(platform::MessageReader<net::session::WorldSessionStarted> messages,
                        platform::ResMut<NextClientState> next);
void edge_char_select(platform::MessageReader<net::session::EnterCharSelect> messages,
                      platform::ResMut<CharacterContext> context,
                      platform::ResMut<NextClientState> next);
void edge_session_lost(platform::MessageReader<net::session::SessionLost> messages,
                       platform::ResMut<CharacterContext> context,
                       platform::ResMut<NextClientState> next);

}  // namespace korvath::app::glue_session

#pragma once
// The character screen's requests at character select and the events their answers make.

#include <optional>

#include "net/io/character_select.hpp"

namespace korvath::app::net::io {

// Sends `event`; false when the main thread's end is gone.
bool send_event(const CharacterSelectSession& s, protocol::SessionEvent event);

// The realm and session fields the character select events carry.
protocol::LoginContextEvent character_select_context(const CharacterSelectSession& s);

// Sends the add-on list event once per session, when the server's records have come.
bool announce_addons(CharacterSelectSession& s);

// Carries out one request of the character screen; an end when it ends character select.
Result<std::optional<CharacterSelectEnd>> character_request(CharacterSelectSession& s,
                                                            CharacterSelectCommand command);

}  // namespace korvath::app::net::io

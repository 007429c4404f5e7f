#pragma once
// The body of the "zat-net" thread: it waits at the login screen for credentials, logs on to
// the realm server, publishes the realm list and runs the world session for a realm pick.

#include <span>

#include "korvath/core/channel.hpp"
#include "korvath/protocol/auth/realm_list.hpp"
#include "korvath/protocol/events.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net::io {

// Runs the session loop until the glue or log-in channel closes or the events channel does.
void net_reader_main(ReaderEnds ends);

// Sends the realm-list event with copies of the realms; false when the events channel is closed.
bool publish_realm_list(const core::Sender<protocol::SessionEvent>& events, std::span<const protocol::Realm> realms,
                        bool refresh_failed);

}  // namespace korvath::app::net::io

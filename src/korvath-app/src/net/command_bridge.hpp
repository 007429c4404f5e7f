#pragma once
// The object, name and session handlers' commands leave through the network client: each
// becomes the one outgoing command of the same name.

#include "net/apply/outgoing.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net {

// Sends through `client`; false when the writer is gone (the command is dropped).
apply::OutgoingCommands outgoing_through(io::NetClient client);

}  // namespace korvath::app::net

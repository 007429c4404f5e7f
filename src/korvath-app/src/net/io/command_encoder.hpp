#pragma once
// Turning one outgoing command into the one client message it stands for.

#include "korvath/core/error.hpp"
#include "korvath/protocol/world/session.hpp"
#include "net/io/net_command.hpp"

namespace korvath::app::net::io {

// Writes the command's message on the world connection; gives back the write error.
Result<void> encode_command(protocol::WorldWriter& writer, const NetCommand& command);

// The wire chat type of a chat kind and of an add-on message's distribution.
uint32_t chat_kind_wire_type(ChatKind kind);
uint32_t addon_distribution_wire_type(AddonDistribution distribution);

}  // namespace korvath::app::net::io

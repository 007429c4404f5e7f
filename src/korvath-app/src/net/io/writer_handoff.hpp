#pragma once
// What the reader thread tells the writer thread about the world connection's write half.

#include <variant>

#include "korvath/core/channel.hpp"
#include "korvath/protocol/world/session.hpp"

namespace korvath::app::net::io {

// From now on write commands to `writer`; with `reset_ping`, empty the ping record first.
struct InstallWriter {
    protocol::WorldWriter writer;
    bool reset_ping = false;
};
// Give the installed writer back through `reply_to`; with none installed, drop `reply_to`
// unanswered, so the reader sees its reply channel close empty.
struct ReclaimWriter {
    core::Sender<protocol::WorldWriter> reply_to;
};
using WriterHandoff = std::variant<InstallWriter, ReclaimWriter>;

}  // namespace korvath::app::net::io

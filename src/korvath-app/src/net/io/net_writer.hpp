#pragma once
// The body of the "zat-net-write" thread: it owns the world connection's write half while a
// character is in the world, writes every outgoing command on it and sends the keep-alive
// pings. Commands that come while no write half is installed are dropped with a warning.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/core/channel.hpp"
#include "korvath/protocol/world/ping.hpp"
#include "net/io/net_command.hpp"
#include "net/io/writer_clock.hpp"
#include "net/io/writer_handoff.hpp"

namespace korvath::app::net::io {

inline constexpr std::chrono::seconds PING_INTERVAL{30};
// Warnings logged per installed writer; later ones are only traced.
inline constexpr uint32_t WRITER_WARNING_LIMIT = 8;

// A line for the trace file under a tag; empty when the trace is closed.
using WriterTrace = std::function<void(std::string_view tag, std::string line)>;

struct WriterState {
    std::optional<protocol::WorldWriter> slot;
    std::optional<WriterInstant> ping_due;  // the one-shot ping timer; none never fires
    uint32_t warnings = 0;
    std::shared_ptr<protocol::SharedPing> ping;
    std::shared_ptr<WriterClock> clock;
    WriterTrace trace;
};

// Applies one hand-off: an install replaces the write half (closing the old one), counts
// warnings from 0 again and arms the ping timer; a reclaim gives the write half back.
void handle_handoff(WriterHandoff handoff, WriterState& state);

// Serves hand-offs, pings and commands until the commands channel closes.
void net_writer_main(core::Receiver<NetCommand> commands, core::Receiver<WriterHandoff> handoffs,
                     std::shared_ptr<protocol::SharedPing> ping,
                     std::shared_ptr<WriterClock> clock = std::make_shared<SteadyWriterClock>(),
                     WriterTrace trace = {});

}  // namespace korvath::app::net::io

#include "net/io/net_writer.hpp"

#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "korvath/core/log.hpp"
#include "korvath/protocol/writers/session.hpp"
#include "net/io/command_encoder.hpp"

namespace korvath::app::net::io {
namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

bool may_warn(WriterState& state) {
    if (state.warnings >= WRITER_WARNING_LIMIT) return false;
    ++state.warnings;
    return true;
}

void send_ping(WriterState& state) {
    state.ping_due.reset();
    if (!state.slot) return;
    auto now = state.clock->now();
    state.ping_due = now + PING_INTERVAL;
    uint32_t sequence = 0;
    uint32_t latency = 0;
    {
        std::lock_guard lock(state.ping->mutex);
        auto& ping = state.ping->state;
        sequence = ping.ping_seq + 1;
        latency = ping.last_rtt;
        protocol::ping_state_stamp(ping, sequence, now);
    }
    auto sent = protocol::send_ping(*state.slot, sequence, latency);
    if (!sent && may_warn(state)) log().warn("net: ping send failed: {:#}", sent.error());
}

void write_command(WriterState& state, const NetCommand& command) {
    if (!state.slot) {
        bool warn = may_warn(state);
        if (state.trace || warn) {
            auto text = command_trace_text(command);
            if (state.trace) state.trace("wire", fmt::format("DROPPED — no live session: {}", text));
            if (warn) log().warn("net: dropping command — not connected: {}", text);
        }
        return;
    }
    auto sent = encode_command(*state.slot, command);
    if (sent) return;
    if (state.trace) state.trace("wire", fmt::format("SEND FAILED: {:#}", sent.error()));
    if (may_warn(state)) log().warn("net: send failed: {:#}", sent.error());
}

}  // namespace

void handle_handoff(WriterHandoff handoff, WriterState& state) {
    if (auto* install = std::get_if<InstallWriter>(&handoff)) {
        state.slot.reset();  // closes the old link before the new one takes its place
        state.slot.emplace(std::move(install->writer));
        state.warnings = 0;
        if (install->reset_ping) {
            std::lock_guard lock(state.ping->mutex);
            state.ping->state = protocol::PingState{};
        }
        state.ping_due = state.clock->now() + PING_INTERVAL;
        return;
    }
    auto& reclaim = std::get<ReclaimWriter>(handoff);
    state.ping_due.reset();
    auto writer = std::exchange(state.slot, std::nullopt);
    if (writer) (void)reclaim.reply_to.send(std::move(*writer));  // a refused reply closes the link
}

void net_writer_main(core::Receiver<NetCommand> commands, core::Receiver<WriterHandoff> handoffs,
                     std::shared_ptr<protocol::SharedPing> ping, std::shared_ptr<WriterClock> clock,
                     WriterTrace trace) {
    WriterState state;
    state.ping = std::move(ping);
    state.clock = std::move(clock);
    state.trace = std::move(trace);
    auto signal = std::make_shared<core::ChannelSignal>();
    commands.attach_signal(signal);
    handoffs.attach_signal(signal);
    std::optional<core::Receiver<WriterHandoff>> handoff_rx{std::move(handoffs)};

    // Takes one waiting hand-off; once the reader has gone, stops looking at its channel.
    auto take_handoff = [&] {
        if (!handoff_rx) return false;
        auto next = handoff_rx->try_recv();
        if (next) {
            handle_handoff(std::move(*next), state);
            return true;
        }
        if (next.error() == core::RecvError::Disconnected) handoff_rx.reset();
        return false;
    };

    for (;;) {
        auto seen = signal->generation();
        if (take_handoff()) continue;
        if (state.ping_due && state.clock->now() >= *state.ping_due) {
            send_ping(state);
            continue;
        }
        auto command = commands.try_recv();
        if (command) {
            while (take_handoff()) {
            }
            write_command(state, *command);
            continue;
        }
        if (command.error() == core::RecvError::Disconnected) return;  // drops the writer, closing its link
        state.clock->wait(*signal, seen, state.ping_due);
    }
}

}  // namespace korvath::app::net::io

#include "net/io/park_timer/park_timer.hpp"

namespace korvath::app::net::io::park_timer {

ParkResult park(const core::Receiver<GlueCommand>& glue, const core::Receiver<LoginCredentials>& logins,
                core::ChannelSignal& signal, std::optional<std::chrono::nanoseconds> limit) {
    std::optional<std::chrono::steady_clock::time_point> deadline;
    for (;;) {
        auto seen = signal.generation();
        auto instruction = glue.try_recv();
        if (instruction) return std::move(*instruction);
        if (instruction.error() == core::RecvError::Disconnected) return ChannelClosed{};
        auto credentials = logins.try_recv();
        if (credentials) return std::move(*credentials);
        if (credentials.error() == core::RecvError::Disconnected) return ChannelClosed{};
        if (!limit) {
            signal.wait_past(seen);
            continue;
        }
        if (!deadline) deadline = std::chrono::steady_clock::now() + *limit;
        if (!signal.wait_past_until(seen, *deadline) && std::chrono::steady_clock::now() >= *deadline)
            return ParkTimedOut{};
    }
}

}  // namespace korvath::app::net::io::park_timer

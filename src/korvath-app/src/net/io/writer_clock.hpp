#pragma once
// The writer thread's time: when it is, and a wait for a channel or a deadline. Tests swap in
// a clock they move by hand, so the 30 s ping interval costs them nothing.

#include <chrono>
#include <cstdint>
#include <optional>

#include "korvath/core/channel.hpp"

namespace korvath::app::net::io {

using WriterInstant = std::chrono::steady_clock::time_point;

class WriterClock {
public:
    virtual ~WriterClock() = default;
    virtual WriterInstant now() = 0;
    // Blocks until `signal` moves past `seen` or, when given, `deadline` has come.
    virtual void wait(core::ChannelSignal& signal, uint64_t seen, std::optional<WriterInstant> deadline) = 0;
};

// The monotonic clock of the system.
class SteadyWriterClock final : public WriterClock {
public:
    WriterInstant now() override { return std::chrono::steady_clock::now(); }
    void wait(core::ChannelSignal& signal, uint64_t seen, std::optional<WriterInstant> deadline) override {
        if (deadline) signal.wait_past_until(seen, *deadline);
        else signal.wait_past(seen);
    }
};

}  // namespace korvath::app::net::io

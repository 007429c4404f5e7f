#pragma once
// The clock stamped into the client's movement messages: milliseconds since its first
// reading, wrapping at 2^32, never 0. Each writer owns one; a test gives it a fixed source.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace korvath::protocol {

class MovementClock {
public:
    // Milliseconds, before the never-0 rule.
    using Source = std::function<uint32_t()>;

    MovementClock() = default;  // the steady clock, started at the first reading
    explicit MovementClock(Source source) : source_(std::move(source)) {}

    uint32_t now_ms();

private:
    Source source_;
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace korvath::protocol

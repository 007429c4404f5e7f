#pragma once
// The keep-alive record the writer stamps at each ping and the reader updates at each pong.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace korvath::protocol {

inline constexpr size_t RTT_HISTORY = 15;

struct PingState {
    std::optional<std::chrono::steady_clock::time_point> last_ping_at;
    uint32_t ping_seq = 0;
    uint32_t last_rtt = 0;               // milliseconds
    std::deque<uint32_t> rtt_history;    // oldest first, at most RTT_HISTORY
};

// The record shared by the writer and reader threads.
struct SharedPing {
    std::mutex mutex;
    PingState state;
};

void ping_state_stamp(PingState& ping, uint32_t sequence, std::chrono::steady_clock::time_point now);

// A pong that answers the outstanding ping records and gives the round trip in whole
// milliseconds (saturated to 32 bits); any other pong changes nothing. The ping stays
// outstanding, so a repeated pong counts again.
std::optional<uint32_t> ping_state_apply_pong(PingState& ping, uint32_t sequence,
                                              std::chrono::steady_clock::time_point now);

}  // namespace korvath::protocol

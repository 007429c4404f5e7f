#include "korvath/protocol/world/ping.hpp"

#include <algorithm>

namespace korvath::protocol {

void ping_state_stamp(PingState& ping, uint32_t sequence, std::chrono::steady_clock::time_point now) {
    ping.last_ping_at = now;
    ping.ping_seq = sequence;
}

std::optional<uint32_t> ping_state_apply_pong(PingState& ping, uint32_t sequence,
                                              std::chrono::steady_clock::time_point now) {
    if (!ping.last_ping_at || sequence != ping.ping_seq) return std::nullopt;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - *ping.last_ping_at).count();
    auto rtt = static_cast<uint32_t>(std::clamp<int64_t>(ms, 0, UINT32_MAX));
    ping.last_rtt = rtt;
    if (ping.rtt_history.size() == RTT_HISTORY) ping.rtt_history.pop_front();
    ping.rtt_history.push_back(rtt);
    return rtt;
}

}  // namespace korvath::protocol

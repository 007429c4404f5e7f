#pragma once
// The server's clocks and the health of the read path: game time (which drives lighting), the
// server's wall clock, pongs that should never reach the main thread, and skipped packets.

#include <chrono>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::session {

struct ServerGameTime {
    std::chrono::steady_clock::time_point received_at{};
    uint32_t minute_of_day = 0;
    uint32_t packed = 0;
    float speed = 0;
};
struct ServerTime {
    std::optional<ServerGameTime> time;
};

struct ServerWallClockReading {
    std::chrono::steady_clock::time_point received_at{};
    uint64_t responses = 0;
    uint32_t server_unix = 0;
    bool agrees = false;  // the local clock showed the same second
};
struct ServerWallClock {
    std::optional<ServerWallClockReading> reading;
};

struct DroppedCounts {
    uint64_t no_parser = 0;
    uint64_t parser_errored = 0;
};
struct DroppedPackets {
    std::unordered_map<uint16_t, DroppedCounts> by_opcode;
};

// Kinds 30 and 31.
void on_clock(platform::In<protocol::SessionEvent> event, platform::ResMut<ServerTime> server_time,
              platform::ResMut<ServerWallClock> wall_clock);
// Kind 196.
void on_pong(platform::In<protocol::SessionEvent> event);
// Kind 202.
void on_packet_dropped(platform::In<protocol::SessionEvent> event, platform::ResMut<DroppedPackets> dropped);

}  // namespace korvath::app::net::session

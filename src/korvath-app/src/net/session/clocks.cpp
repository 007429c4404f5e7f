#include "net/session/clocks.hpp"

#include "net/session/session_log.hpp"
#include "korvath/protocol/opcode_names.hpp"

namespace korvath::app::net::session {

namespace {

uint64_t local_unix_seconds() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    return seconds > 0 ? static_cast<uint64_t>(seconds) : 0;
}
}  // namespace

void on_clock(platform::In<protocol::SessionEvent> event, platform::ResMut<ServerTime> server_time,
              platform::ResMut<ServerWallClock> wall_clock) {
    const auto now = std::chrono::steady_clock::now();
    if (auto* game = event->get_if<protocol::LoginSettimespeed>()) {
        auto& held = server_time->time;
        if (!held) session_log().info("net: server game-time {:02}:{:02} (drives lighting)", game->hour, game->minute);
        held = ServerGameTime{now, uint32_t(game->hour) * 60 + game->minute, game->day, game->speed};
        return;
    }
    auto* wall = event->get_if<protocol::QueryTimeResponse>();
    if (!wall) return;
    uint64_t local = local_unix_seconds();
    auto& reading = wall_clock->reading;
    if (!reading)
        session_log().info("net: server wall clock {} (local clock differs by {}s)", wall->time,
                           static_cast<int64_t>(local) - static_cast<int64_t>(wall->time));
    uint64_t responses = reading ? reading->responses + 1 : 1;
    reading = ServerWallClockReading{now, responses, wall->time, local == wall->time};
}

void on_pong(platform::In<protocol::SessionEvent> event) {
    if (auto* pong = event->get_if<protocol::Pong>())
        session_log().warn("net: pong seq={} reached the drain — the read thread's RTT bypass is gone", pong->sequence);
}

void on_packet_dropped(platform::In<protocol::SessionEvent> event, platform::ResMut<DroppedPackets> dropped) {
    auto* packet = event->get_if<protocol::PacketDroppedEvent>();
    if (!packet) return;
    auto& counts = dropped->by_opcode[packet->opcode];
    if (counts.no_parser == 0 && counts.parser_errored == 0) {
        auto name = protocol::opcode_name(packet->opcode).value_or("?");
        session_log().info("net: dropped packet {:#06x} ({}) — {} (first occurrence; tallying)", packet->opcode, name,
                           packet->decode_failed ? "parser errored" : "no parser");
    }
    ++(packet->decode_failed ? counts.parser_errored : counts.no_parser);
}

}  // namespace korvath::app::net::session

#include "korvath/protocol/world/reader.hpp"

#include <time.h>

#include <atomic>
#include <chrono>

#include "korvath/core/log.hpp"
#include "korvath/protocol/opcode_names.hpp"

namespace korvath::protocol {
namespace {

constexpr ErrorKind kWorldError{WORLD_ERROR, 0};

std::atomic<uint64_t> packets_received{0};
std::atomic<uint64_t> last_packet_ms{0};

spdlog::logger& reader_log() { return log::logger("korvath_protocol::world::reader"); }

// The coarse clock is enough for a liveness stamp in milliseconds and costs far less per packet.
void count_packet() {
    packets_received.fetch_add(1, std::memory_order_relaxed);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    uint64_t ms = now.tv_sec < 0 ? 0 : static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
    last_packet_ms.store(ms, std::memory_order_relaxed);
}

bool tracing(const WorldReadContext& c, std::string_view tag) {
    return c.trace_accepts && c.trace_write && c.trace_accepts(tag);
}

Result<void> read_stream(Connection& link, std::span<uint8_t> out) {
    if (auto r = connection_read_exact(link, out); !r)
        return fail(kWorldError, "world stream closed: {}", r.error().message());
    return {};
}

// One packet off the stream: the header deciphered, the body read whole into `packet`, whose
// buffer is reused from packet to packet.
Result<void> next_packet(WorldReader& reader, RawPacket& packet) {
    std::array<uint8_t, 4> header{};
    KORVATH_TRY(read_stream(reader.connection, header));
    srp::header_decrypt(reader.read_cipher, header);
    auto size = static_cast<uint16_t>(header[0] << 8 | header[1]);
    packet.opcode = static_cast<uint16_t>(header[2] | header[3] << 8);
    packet.body.resize(size < 2 ? 0 : size - 2u);
    return read_stream(reader.connection, packet.body);
}

struct LoopCounts {
    uint32_t consecutive_skips = 0;
    uint32_t skip_warnings = 0;
};

enum class Step { Next, Quiet, Desynced };

Step skip_packet(const RawPacket& p, const DecodeError& error, LoopCounts& counts, const WorldReadContext& c) {
    auto reason = fmt::format("opcode {:#06x} ({}): {} [{}B: {}]", p.opcode, opcode_name_or_unknown(p.opcode),
                              error.message, p.body.size(), hex_preview(p.body, 64));
    ++counts.consecutive_skips;
    if (tracing(c, "skip")) c.trace_write("skip", fmt::format("skip {:#06x} {}", p.opcode, reason));
    if (counts.skip_warnings < MAX_SKIP_WARNINGS) {
        reader_log().warn("net: skipping unparseable packet — {}", reason);
        ++counts.skip_warnings;
    }
    if (!c.send(SessionEvent(EventKind::PacketDropped, PacketDroppedEvent{p.opcode, true}))) return Step::Quiet;
    return counts.consecutive_skips > MAX_CONSECUTIVE_SKIPS ? Step::Desynced : Step::Next;
}

void announce_trailing(uint16_t opcode, size_t unread, const WorldReadContext& c) {
    if (unread == 0 || !c.announced_opcodes || !c.announced_opcodes->insert(opcode).second) return;
    reader_log().info(
        "net: opcode {} ({:#06x}) left {} trailing byte(s) after decode (first occurrence; announced once per opcode)",
        opcode_name_or_unknown(opcode), opcode, unread);
}

void apply_pong(const SessionEvent& e, const WorldReadContext& c) {
    const auto* pong = e.get_if<Pong>();
    if (!pong || !c.ping) return;
    std::lock_guard lock(c.ping->mutex);
    if (auto rtt = ping_state_apply_pong(c.ping->state, pong->sequence, std::chrono::steady_clock::now()))
        reader_log().debug("net: pong seq={} rtt={}ms", pong->sequence, *rtt);
}

}  // namespace

SessionEventSink session_event_sink(core::Sender<SessionEvent> sender) {
    return [sender = std::move(sender)](SessionEvent e) { return sender.send(std::move(e)).has_value(); };
}

uint64_t world_packets_received() { return packets_received.load(std::memory_order_relaxed); }
uint64_t world_last_packet_ms() { return last_packet_ms.load(std::memory_order_relaxed); }

Result<ReadLoopExit> world_read_loop(WorldReader& reader, const WorldReadContext& c) {
    LoopCounts counts;
    RawPacket packet;
    packet.body.reserve(MAX_SERVER_BODY);
    for (;;) {
        KORVATH_TRY(next_packet(reader, packet));
        auto decoded = server_message_decode_counted(packet.opcode, packet.body);
        count_packet();
        if (!decoded) {
            switch (skip_packet(packet, decoded.error(), counts, c)) {
            case Step::Next: continue;
            case Step::Quiet: return ReadLoopExit{};
            case Step::Desynced:
                return fail(kWorldError, "world stream desynced after {} skipped packets", MAX_CONSECUTIVE_SKIPS);
            }
        }
        counts.consecutive_skips = 0;
        announce_trailing(packet.opcode, decoded->unread, c);
        auto events = server_message_to_events(std::move(decoded->message));
        if (tracing(c, "in"))
            c.trace_write("in", fmt::format("in {:#06x} {} events={} [{}B: {}]", packet.opcode,
                                            opcode_name_or_unknown(packet.opcode), events.size(),
                                            packet.body.size(), hex_preview(packet.body, 64)));
        for (auto& e : events) {
            auto kind = static_cast<EventKind>(e.kind());
            if (kind == EventKind::Pong) {
                apply_pong(e, c);
                continue;
            }
            if (kind == EventKind::CharacterLoginFailed || kind == EventKind::LogoutComplete) {
                std::string reason = kind == EventKind::LogoutComplete ? "logged out" : "character login refused";
                if (c.discard_pending_glue) c.discard_pending_glue();
                if (!c.send(std::move(e))) return ReadLoopExit{};
                if (!c.send(SessionEvent(EventKind::SessionEnded, SessionEndedEvent{reason, 0}))) return ReadLoopExit{};
                return ReadLoopExit{ReadLoopEnd::CharacterSelect, std::move(reason)};
            }
            if (!c.send(std::move(e))) return ReadLoopExit{};
        }
    }
}

}  // namespace korvath::protocol

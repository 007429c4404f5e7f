#pragma once
// The world read loop: once in the world, every server packet is deciphered, decoded and
// handed on as session events, one at a time and in order, until the stream ends, desyncs or
// the server sends the player back to character select.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

#include "korvath/core/channel.hpp"
#include "korvath/core/error.hpp"
#include "korvath/protocol/events.hpp"
#include "korvath/protocol/world/ping.hpp"
#include "korvath/protocol/world/session.hpp"

namespace korvath::protocol {

inline constexpr uint32_t MAX_CONSECUTIVE_SKIPS = 1024;
inline constexpr uint32_t MAX_SKIP_WARNINGS = 40;

// Takes one event; false when its receiver is gone.
using SessionEventSink = std::function<bool(SessionEvent)>;
SessionEventSink session_event_sink(core::Sender<SessionEvent> sender);

struct WorldReadContext {
    SessionEventSink send;
    // Drops the character-select instructions still waiting, before a return there.
    std::function<void()> discard_pending_glue;
    SharedPing* ping = nullptr;  // pongs update it when given
    // Opcodes whose trailing bytes were already announced; kept by the caller across loops.
    std::unordered_set<uint16_t>* announced_opcodes = nullptr;
    // The movement trace: whether it takes a tag ("skip", "in"), and a line for it.
    std::function<bool(std::string_view tag)> trace_accepts;
    std::function<void(std::string_view tag, std::string line)> trace_write;
};

enum class ReadLoopEnd {
    Quiet,            // the events' receiver is gone
    CharacterSelect,  // logged out or character login refused: the link goes back there
};
struct ReadLoopExit {
    ReadLoopEnd end = ReadLoopEnd::Quiet;
    std::string reason;  // "logged out" or "character login refused"
};

// Runs until an end. Before a return to character select it has sent the server's event
// (kind 11 or 12) and then the disconnected event (kind 15) with the reason and flag 0; the
// caller takes the writer back and rejoins the session. Errors: "world stream closed: {}",
// "world stream desynced after 1024 skipped packets".
Result<ReadLoopExit> world_read_loop(WorldReader& reader, const WorldReadContext& context);

// Process-wide liveness: complete packets read by any loop, and the wall-clock time of the
// last one in milliseconds since the epoch (0 before the first).
uint64_t world_packets_received();
uint64_t world_last_packet_ms();

}  // namespace korvath::protocol

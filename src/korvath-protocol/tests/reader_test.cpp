#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <sstream>

#include "korvath/core/log.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/reader.hpp"
#include "korvath/testing/protocol/server_bodies.hpp"
#include "loopback_listener.hpp"
#include "test_world_server.hpp"

namespace korvath::protocol {
namespace {

using korvath::protocol::testing::test_session_key;

constexpr uint16_t NO_DECODER_OPCODE = 0x3F0;

// The world server's end of an in-process link after world entry, and the client's reader.
struct World {
    HeaderCipher server_cipher = HeaderCipher::from_key(test_session_key());
    PipeRef to_client, to_server;
    WorldReader reader;
    std::vector<SessionEvent> events;
    bool receiver_gone = false;
    int glue_discards = 0;
    SharedPing ping;
    std::unordered_set<uint16_t> announced;

    World() : World(local_pipe_new()) {}
    explicit World(std::pair<PipeRef, PipeRef> p)
        : to_client(p.first), to_server(p.second),
          reader{std::nullopt, {}, {}, Connection::local({p.first, p.second}), HeaderCipher::from_key(test_session_key())} {}

    void send(uint16_t opcode, std::span<const uint8_t> body) {
        pipe_push(*to_client, frame_server_packet(&server_cipher, opcode, body));
    }
    void close() { pipe_close(*to_client); }

    WorldReadContext context() {
        WorldReadContext c;
        c.send = [this](SessionEvent e) {
            if (receiver_gone) return false;
            events.push_back(std::move(e));
            return true;
        };
        c.discard_pending_glue = [this] { ++glue_discards; };
        c.ping = &ping;
        c.announced_opcodes = &announced;
        return c;
    }
    Result<ReadLoopExit> run() { return world_read_loop(reader, context()); }

    std::vector<uint16_t> kinds() const {
        std::vector<uint16_t> out;
        for (const auto& e : events) out.push_back(e.kind());
        return out;
    }
};

constexpr uint16_t kind(EventKind k) { return static_cast<uint16_t>(k); }

// A mixed stream: the pong answers the outstanding ping and is not passed on, a body that
// fails to decode is dropped with flag 1, an opcode without a decoder with flag 0, trailing
// bytes are announced once, and the end of the stream ends the loop with the link's error.
TEST(WorldReadLoop, TurnsPacketsIntoEventsUntilTheStreamCloses) {
    World w;
    {
        std::lock_guard lock(w.ping.mutex);
        ping_state_stamp(w.ping.state, 9, std::chrono::steady_clock::now());
    }
    auto before = world_packets_received();
    const std::vector<uint8_t> pong{9, 0, 0, 0}, short_pong{9, 0}, long_pong{9, 0, 0, 0, 1, 2, 3};
    w.send(SMSG_PONG, pong);
    w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("hello"));
    w.send(SMSG_PONG, short_pong);
    w.send(NO_DECODER_OPCODE, pong);
    w.send(SMSG_PONG, long_pong);
    w.send(SMSG_PONG, long_pong);
    w.close();
    auto end = w.run();
    ASSERT_FALSE(end);
    EXPECT_EQ(end.error().message(), "world stream closed: local server closed the connection");
    EXPECT_EQ(world_packets_received() - before, 6u);
    EXPECT_GT(world_last_packet_ms(), 0u);

    ASSERT_EQ(w.kinds(), (std::vector<uint16_t>{kind(EventKind::Messagechat), kind(EventKind::PacketDropped),
                                                kind(EventKind::PacketDropped)}));
    EXPECT_EQ(w.events[1].get_if<PacketDroppedEvent>()->opcode, SMSG_PONG);
    EXPECT_TRUE(w.events[1].get_if<PacketDroppedEvent>()->decode_failed);
    EXPECT_EQ(w.events[2].get_if<PacketDroppedEvent>()->opcode, NO_DECODER_OPCODE);
    EXPECT_FALSE(w.events[2].get_if<PacketDroppedEvent>()->decode_failed);
    EXPECT_EQ(w.announced, (std::unordered_set<uint16_t>{SMSG_PONG}));
    EXPECT_EQ(w.ping.state.rtt_history.size(), 3u);  // each matching pong counts
}

// 1024 undecodable packets in a row are tolerated and a good one resets the count; the 1025th
// in a row is still reported, then ends the loop.
TEST(WorldReadLoop, DesyncsAfterTooManySkipsInARow) {
    const std::vector<uint8_t> short_pong{9, 0};
    const auto chat = korvath::testing::protocol::chat_body("still here");
    World w;
    for (int i = 0; i < 1024; ++i) w.send(SMSG_PONG, short_pong);
    w.send(SMSG_MESSAGECHAT, chat);
    for (int i = 0; i < 1025; ++i) w.send(SMSG_PONG, short_pong);
    w.send(SMSG_MESSAGECHAT, chat);
    auto end = w.run();
    ASSERT_FALSE(end);
    EXPECT_EQ(end.error().message(), "world stream desynced after 1024 skipped packets");
    ASSERT_EQ(w.events.size(), 1024u + 1u + 1025u);
    EXPECT_EQ(w.events[1024].kind(), kind(EventKind::Messagechat));
    EXPECT_EQ(w.events.back().kind(), kind(EventKind::PacketDropped));
    EXPECT_FALSE(pipe_is_empty(*w.to_client));  // the last chat was never read
}

// Logout and a refused character login send the server's event and the disconnected event,
// drop pending character-select instructions, and leave the link readable in step.
TEST(WorldReadLoop, ReturnsToCharacterSelectOnTheSameLink) {
    struct Case {
        uint16_t opcode;
        std::vector<uint8_t> body;
        EventKind server_event;
        std::string reason;
    };
    const Case cases[] = {
        {SMSG_LOGOUT_COMPLETE, {}, EventKind::LogoutComplete, "logged out"},
        {SMSG_CHARACTER_LOGIN_FAILED, {0x0D}, EventKind::CharacterLoginFailed, "character login refused"},
    };
    for (const auto& c : cases) {
        World w;
        w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("bye"));
        w.send(c.opcode, c.body);
        w.send(SMSG_CHAR_ENUM, std::vector<uint8_t>{0});
        auto end = w.run();
        ASSERT_TRUE(end) << fmt::format("{:#}", end.error());
        EXPECT_EQ(end->end, ReadLoopEnd::CharacterSelect);
        EXPECT_EQ(end->reason, c.reason);
        EXPECT_EQ(w.glue_discards, 1);
        ASSERT_EQ(w.kinds(), (std::vector<uint16_t>{kind(EventKind::Messagechat), kind(c.server_event),
                                                    kind(EventKind::SessionEnded)}));
        const auto* ended = w.events[2].get_if<SessionEndedEvent>();
        ASSERT_TRUE(ended);
        EXPECT_EQ(ended->reason, c.reason);
        EXPECT_EQ(ended->flag, 0);
        auto next = read_world_packet(w.reader.connection, &w.reader.read_cipher);
        ASSERT_TRUE(next);
        EXPECT_EQ(next->opcode, SMSG_CHAR_ENUM);
    }
}

// A header whose size is 0 or 1 gives an empty body, and a receiver that is gone ends the
// loop quietly.
TEST(WorldReadLoop, ShortHeadersAndAGoneReceiver) {
    for (uint8_t size : {0, 1, 2}) {
        World w;
        std::array<uint8_t, 4> header{0, size, static_cast<uint8_t>(SMSG_LOGOUT_COMPLETE),
                                      static_cast<uint8_t>(SMSG_LOGOUT_COMPLETE >> 8)};
        srp::header_encrypt(w.server_cipher, header);
        pipe_push(*w.to_client, header);
        auto end = w.run();
        ASSERT_TRUE(end) << fmt::format("{:#}", end.error());
        EXPECT_EQ(end->end, ReadLoopEnd::CharacterSelect);
    }
    World w;
    w.receiver_gone = true;
    w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("nobody"));
    auto end = w.run();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->end, ReadLoopEnd::Quiet);
}

// Trace lines go out only under the tags the trace takes; the skip line carries the reason
// with the opcode's name and the body's hex dump. An opcode without a decoder is no skip.
TEST(WorldReadLoop, TracesOnlyAcceptedTags) {
    World w;
    const std::vector<uint8_t> bad{0xAB};
    w.send(SMSG_PONG, bad);
    w.send(0x7FF, bad);
    w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("traced"));
    w.close();
    std::vector<std::string> lines;
    auto c = w.context();
    c.trace_accepts = [](std::string_view tag) { return tag == "skip"; };
    c.trace_write = [&](std::string_view tag, std::string line) { lines.push_back(fmt::format("{}|{}", tag, line)); };
    ASSERT_FALSE(world_read_loop(w.reader, c));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("skip|skip 0x01dd opcode 0x01dd (SMSG_PONG): ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" [1B: ab]")) << lines[0];
}

// Over loopback TCP: back to character select, then a second run on the same link ends with
// the peer closing in the middle of a header.
TEST(WorldReadLoop, OverTcp) {
    testing::Listener listener;
    auto client = connect_tcp("127.0.0.1", listener.port);
    ASSERT_TRUE(client);
    auto server = listener.accept();
    ASSERT_TRUE(server);
    HeaderCipher cipher = HeaderCipher::from_key(test_session_key());
    auto stream = frame_server_packet(&cipher, SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("tcp"));
    auto logout = frame_server_packet(&cipher, SMSG_LOGOUT_COMPLETE, {});
    stream.insert(stream.end(), logout.begin(), logout.end());
    stream.push_back(0x42);  // half of the next header
    stream.push_back(0x42);
    ASSERT_TRUE(connection_write_all(*server, stream));
    { Connection closed = std::move(*server); }

    WorldReader reader{std::nullopt, {}, {}, std::move(*client), HeaderCipher::from_key(test_session_key())};
    std::vector<uint16_t> kinds;
    WorldReadContext c;
    c.send = [&](SessionEvent e) {
        kinds.push_back(e.kind());
        return true;
    };
    auto first = world_read_loop(reader, c);
    ASSERT_TRUE(first) << fmt::format("{:#}", first.error());
    EXPECT_EQ(first->reason, "logged out");
    EXPECT_EQ(kinds, (std::vector<uint16_t>{kind(EventKind::Messagechat), kind(EventKind::LogoutComplete),
                                            kind(EventKind::SessionEnded)}));
    auto second = world_read_loop(reader, c);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.error().message(), "world stream closed: failed to fill whole buffer");
}

// The reader's log lines at info level and up while alive; the filter and sinks come back after.
class CapturedLog {
public:
    static constexpr std::string_view TARGET = "korvath_protocol::world::reader";
    CapturedLog() : saved_(log::filter()), sink_(std::make_shared<spdlog::sinks::ostream_sink_mt>(out_)) {
        auto f = saved_;
        f.targets.emplace_back(std::string(TARGET), log::Level::info);
        log::set_filter(f);
        sink_->set_pattern("%v");
        log::logger(TARGET).sinks().push_back(sink_);
    }
    ~CapturedLog() {
        auto& sinks = log::logger(TARGET).sinks();
        sinks.erase(std::find(sinks.begin(), sinks.end(), sink_));
        log::set_filter(saved_);
    }
    size_t count(std::string_view needle) const {
        std::istringstream in(out_.str());
        size_t n = 0;
        for (std::string line; std::getline(in, line);) n += line.find(needle) != std::string::npos;
        return n;
    }

private:
    log::LevelFilter saved_;
    std::ostringstream out_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};

// At most 40 skip warnings in a loop run, all skips still reported; trailing bytes are
// announced once per opcode, even in a later run with the same set.
TEST(WorldReadLoop, LogsAtMostFortySkipsAndEachTrailingOpcodeOnce) {
    CapturedLog captured;
    const std::vector<uint8_t> short_pong{9, 0}, long_pong{9, 0, 0, 0, 1, 2, 3};
    World w;
    for (int i = 0; i < 45; ++i) w.send(SMSG_PONG, short_pong);
    w.send(SMSG_PONG, long_pong);
    w.send(SMSG_PONG, long_pong);
    w.close();
    ASSERT_FALSE(w.run());
    EXPECT_EQ(w.events.size(), 45u);
    EXPECT_EQ(captured.count("net: skipping unparseable packet — opcode 0x01dd (SMSG_PONG): "), 40u);
    const std::string_view trailing =
        "net: opcode SMSG_PONG (0x01dd) left 3 trailing byte(s) after decode (first occurrence; announced once per "
        "opcode)";
    EXPECT_EQ(captured.count(trailing), 1u);

    World again;
    again.announced = w.announced;
    again.send(SMSG_PONG, short_pong);
    again.send(SMSG_PONG, long_pong);
    again.close();
    ASSERT_FALSE(again.run());
    EXPECT_EQ(captured.count("net: skipping unparseable packet"), 41u);  // a new run logs again
    EXPECT_EQ(captured.count(trailing), 1u);
}

// Events through a channel to another thread's receiver; once the receiver is gone the loop
// ends quietly.
TEST(WorldReadLoop, SendsThroughAChannel) {
    auto [sender, receiver] = core::channel<SessionEvent>();
    World w;
    w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("one"));
    w.send(SMSG_LOGOUT_COMPLETE, {});
    WorldReadContext c;
    c.send = session_event_sink(sender);
    auto first = world_read_loop(w.reader, c);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->end, ReadLoopEnd::CharacterSelect);
    std::vector<uint16_t> kinds;
    while (auto e = receiver.try_recv()) kinds.push_back(e->kind());
    EXPECT_EQ(kinds, (std::vector<uint16_t>{kind(EventKind::Messagechat), kind(EventKind::LogoutComplete),
                                            kind(EventKind::SessionEnded)}));
    { auto gone = std::move(receiver); }
    w.send(SMSG_MESSAGECHAT, korvath::testing::protocol::chat_body("two"));
    auto second = world_read_loop(w.reader, c);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->end, ReadLoopEnd::Quiet);
}

TEST(PingState, PongsMatchTheOutstandingPing) {
    using namespace std::chrono;
    PingState ping;
    auto t0 = steady_clock::time_point{} + hours(1);
    EXPECT_FALSE(ping_state_apply_pong(ping, 0, t0));  // nothing outstanding
    ping_state_stamp(ping, 1, t0);
    EXPECT_FALSE(ping_state_apply_pong(ping, 2, t0 + milliseconds(5)));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(ping_state_apply_pong(ping, 1, t0 + milliseconds(i)), uint32_t(i));
    EXPECT_EQ(ping.last_rtt, 19u);
    ASSERT_EQ(ping.rtt_history.size(), RTT_HISTORY);
    EXPECT_EQ(ping.rtt_history.front(), 5u);
    EXPECT_EQ(ping_state_apply_pong(ping, 1, t0 + hours(24 * 60)), UINT32_MAX);
}

}  // namespace
}  // namespace korvath::protocol

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/writers/combat.hpp"
#include "log_capture.hpp"
#include "net/io/eventually.hpp"
#include "net/io/net_writer.hpp"
#include "net/io/world_capture.hpp"

namespace korvath::app::net::io {
namespace {

using namespace std::chrono_literals;
using app::testing::LogCapture;
using testing::eventually;
using testing::SentPacket;
using testing::WorldCapture;

// A clock the test moves by hand.
class ManualClock final : public WriterClock {
public:
    WriterInstant now() override {
        std::lock_guard lock(mutex_);
        return now_;
    }
    void wait(core::ChannelSignal& signal, uint64_t seen, std::optional<WriterInstant> deadline) override {
        while (!deadline || now() < *deadline)
            if (signal.wait_past_until(seen, std::chrono::steady_clock::now() + 1ms)) return;
    }
    void advance(std::chrono::steady_clock::duration by) {
        std::lock_guard lock(mutex_);
        now_ += by;
    }

private:
    std::mutex mutex_;
    WriterInstant now_{};
};

// The writer thread on a hand-moved clock, with its channels' other ends.
struct WriterRig {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<protocol::SharedPing> ping = std::make_shared<protocol::SharedPing>();
    std::optional<core::Sender<NetCommand>> commands;
    std::optional<core::Sender<WriterHandoff>> handoff;
    std::mutex trace_mutex;
    std::vector<std::string> trace;
    std::thread thread;

    WriterRig() {
        auto [command_tx, command_rx] = core::channel<NetCommand>();
        auto [handoff_tx, handoff_rx] = core::channel<WriterHandoff>();
        commands.emplace(std::move(command_tx));
        handoff.emplace(std::move(handoff_tx));
        thread = std::thread([this, c = std::move(command_rx), h = std::move(handoff_rx)]() mutable {
            net_writer_main(std::move(c), std::move(h), ping, clock, [this](std::string_view tag, std::string line) {
                std::lock_guard lock(trace_mutex);
                trace.push_back(std::string(tag) + " " + line);
            });
        });
    }
    ~WriterRig() { stop(); }
    void stop() {
        commands.reset();
        if (thread.joinable()) thread.join();
    }
    size_t trace_lines() {
        std::lock_guard lock(trace_mutex);
        return trace.size();
    }
    std::string trace_line(size_t i) {
        std::lock_guard lock(trace_mutex);
        return trace.at(i);
    }
    void send(NetCommand command) { ASSERT_TRUE(commands->send(std::move(command)).has_value()); }
    void install(WorldCapture& capture, bool reset_ping) {
        ASSERT_TRUE(handoff->send(InstallWriter{capture.take_writer(), reset_ping}).has_value());
    }
    std::optional<protocol::WorldWriter> reclaim() {
        auto [reply_tx, reply_rx] = core::channel<protocol::WorldWriter>();
        EXPECT_TRUE(handoff->send(ReclaimWriter{std::move(reply_tx)}).has_value());
        auto writer = reply_rx.recv_timeout(10s);
        if (!writer) return std::nullopt;
        return std::move(*writer);
    }
};

// Collects the packets that reach the server until `count` have come.
std::vector<SentPacket> packets_until(WorldCapture& capture, size_t count) {
    std::vector<SentPacket> got;
    eventually([&] {
        for (auto& p : capture.take_all()) got.push_back(std::move(p));
        return got.size() >= count;
    });
    return got;
}

TEST(NetWriter, DropsCommandsWithoutAConnectionWarningEightTimesPerInstall) {
    LogCapture log("korvath_app::net::io");
    WriterRig rig;
    for (int i = 0; i < 10; ++i) rig.send(command::Chat{.kind = ChatKind::Say, .text = "secret"});
    ASSERT_TRUE(eventually([&] { return rig.trace_lines() == 10; }));
    EXPECT_EQ(rig.trace_line(0), "wire DROPPED — no live session: Chat { text: <withheld> }");
    auto warned = log.lines();
    ASSERT_EQ(warned.size(), 8u);
    for (const auto& line : warned)
        EXPECT_EQ(line, "warning: net: dropping command — not connected: Chat { text: <withheld> }");

    // An install counts afresh: after a reclaim the next drop is warned again.
    WorldCapture capture;
    rig.install(capture, false);
    ASSERT_TRUE(rig.reclaim().has_value());
    rig.send(command::AttackStop{});
    ASSERT_TRUE(eventually([&] { return log.lines().size() == 9; }));
    EXPECT_EQ(log.lines().back(), "warning: net: dropping command — not connected: AttackStop");
}

TEST(NetWriter, FirstPingThirtySecondsAfterEntryThenTheMeasuredLatency) {
    WriterRig rig;
    {
        std::lock_guard lock(rig.ping->mutex);
        rig.ping->state.ping_seq = 41;
        rig.ping->state.last_rtt = 99;
        rig.ping->state.rtt_history = {99};
    }
    WorldCapture capture;
    rig.install(capture, true);
    // A command is written only after the hand-offs sent before it, so its arrival shows the
    // install was taken at the clock's start.
    rig.send(command::AttackStop{});
    ASSERT_EQ(packets_until(capture, 1).size(), 1u);
    rig.clock->advance(29s);
    rig.send(command::AttackStop{});
    auto before = packets_until(capture, 1);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].opcode, protocol::CMSG_ATTACKSTOP) << "no ping before 30 s";

    rig.clock->advance(1s);
    auto first = packets_until(capture, 1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].opcode, protocol::CMSG_PING);
    EXPECT_EQ(first[0].body, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0}));  // sequence 1, latency 0
    {
        std::lock_guard lock(rig.ping->mutex);
        EXPECT_EQ(rig.ping->state.ping_seq, 1u);
        EXPECT_TRUE(rig.ping->state.rtt_history.empty());
        rig.ping->state.last_rtt = 0x0123;  // as a pong would leave it
    }
    rig.clock->advance(30s);
    auto second = packets_until(capture, 1);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].body, (std::vector<uint8_t>{2, 0, 0, 0, 0x23, 0x01, 0, 0}));
}

TEST(NetWriter, ReclaimGivesBackTheWriterAndStopsThePings) {
    WriterRig rig;
    EXPECT_FALSE(rig.reclaim().has_value()) << "nothing installed: the reply channel closes empty";

    WorldCapture capture;
    rig.install(capture, true);
    auto writer = rig.reclaim();
    ASSERT_TRUE(writer.has_value());
    ASSERT_TRUE(protocol::send_attack_stop(*writer).has_value());
    EXPECT_EQ(capture.take_all().size(), 1u) << "the same link came back";

    rig.clock->advance(60s);
    rig.send(command::AttackStop{});  // dropped: nothing installed
    ASSERT_TRUE(eventually([&] { return rig.trace_lines() == 1; }));
    EXPECT_TRUE(capture.take_all().empty()) << "no ping after a reclaim";
}

TEST(NetWriter, WriteFailuresKeepTheWriterAndTheThreadEndsWithItsCommands) {
    LogCapture log("korvath_app::net::io");
    WriterRig rig;
    WorldCapture first, second;
    rig.install(first, false);
    rig.install(second, false);  // replaces, and so closes, the first link
    rig.send(command::AttackStop{});
    ASSERT_EQ(packets_until(second, 1).size(), 1u);
    EXPECT_TRUE(first.client_closed());

    second.close_server();
    rig.send(command::AttackStop{});
    ASSERT_TRUE(eventually([&] { return log.texts().size() == 1; }));
    EXPECT_TRUE(rig.trace_line(0).starts_with("wire SEND FAILED: ")) << rig.trace_line(0);
    EXPECT_TRUE(log.texts()[0].starts_with("net: send failed: ")) << log.texts()[0];

    rig.handoff.reset();  // the reader has gone: commands are still served
    rig.send(command::AttackStop{});
    ASSERT_TRUE(eventually([&] { return rig.trace_lines() == 2; }));

    rig.stop();
    EXPECT_TRUE(second.client_closed()) << "the installed writer is dropped with the thread";
}

}  // namespace
}  // namespace korvath::app::net::io

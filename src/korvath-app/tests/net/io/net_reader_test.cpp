#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "korvath/protocol/transport.hpp"
#include "korvath/testing/protocol/realm_replies.hpp"
#include "net/io/eventually.hpp"
#include "net/io/net_reader.hpp"

namespace korvath::app::net::io {
namespace {

using namespace std::chrono_literals;
using protocol::EventKind;
using testing::eventually;

// A realm server on the in-process link that answers the logon challenge with a refusal,
// once `answer` is called.
class RefusingRealm {
public:
    explicit RefusingRealm(uint8_t result)
        : result_(result), registration_(protocol::register_local_host("realm.test", [this](uint16_t) {
              auto [a, b] = protocol::local_pipe_new();
              to_client_ = a;
              from_client_ = b;
              dialled_ = true;
              return protocol::LocalLink{a, b};
          })) {}
    bool registered() const { return registration_.has_value(); }
    bool challenged() { return dialled_ && !protocol::pipe_is_empty(*from_client_); }
    void answer() {
        korvath::testing::protocol::ChallengeReply reply;
        reply.result = result_;
        protocol::pipe_push(*to_client_, korvath::testing::protocol::challenge_reply_bytes(reply));
    }

private:
    uint8_t result_;
    std::atomic<bool> dialled_ = false;
    protocol::PipeRef to_client_, from_client_;  // set by the reader thread before `dialled_`
    std::optional<protocol::LocalHostRegistration> registration_;
};

// The reader thread on its channels, the main thread's ends kept by the test.
struct ReaderRig {
    NetClientParts parts = net_client_parts();
    NetClientHandles& main = parts.handles;
    std::thread thread;

    ReaderRig() {
        thread = std::thread([ends = std::move(parts.reader)]() mutable { net_reader_main(std::move(ends)); });
    }
    ~ReaderRig() {
        main.glue = {core::channel<GlueCommand>().first};  // closes the glue channel: the thread ends
        main.glue_control = {core::channel<GlueCommand>().first};
        if (thread.joinable()) thread.join();
    }
    void log_on(uint64_t generation) {
        protocol::LogonRequest request{.host = "realm.test", .account = "ACC", .password = "PW", .locale = 0};
        ASSERT_TRUE(main.logins.sender.send(LoginCredentials{request, generation}).has_value());
    }
    protocol::SessionEvent next_event() {
        auto event = main.events.receiver.recv_timeout(10s);
        EXPECT_TRUE(event.has_value());
        if (!event) return protocol::SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{99});
        return std::move(*event);
    }
};

TEST(NetReader, ARefusedLogonIsReportedAndTheReaderWaitsForCredentialsAgain) {
    RefusingRealm realm(4);
    ASSERT_TRUE(realm.registered());
    ReaderRig rig;
    rig.log_on(0);
    ASSERT_TRUE(eventually([&] { return realm.challenged(); }));
    realm.answer();

    auto status = rig.next_event();
    ASSERT_EQ(status.kind(), static_cast<uint16_t>(EventKind::LoginState));
    EXPECT_EQ(status.get_if<protocol::LoginStateEvent>()->state, 0);
    {
        std::lock_guard lock(rig.main.shared.ping->mutex);
        rig.main.shared.ping->state.ping_seq = 5;  // left from an earlier world visit
        rig.main.shared.ping->state.rtt_history = {40};
    }
    auto failure = rig.next_event();
    ASSERT_EQ(failure.kind(), static_cast<uint16_t>(EventKind::LogonError));
    auto* error = failure.get_if<protocol::LogonErrorEvent>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "reading logon challenge reply: server rejected logon: result 0x04");
    EXPECT_EQ(error->code, 4u);

    // Back at the login screen: a realm-list request gets the empty, failed list.
    ASSERT_TRUE(rig.main.glue.sender.send(RealmListRefresh{}).has_value());
    auto list = rig.next_event();
    ASSERT_EQ(list.kind(), static_cast<uint16_t>(EventKind::RealmList));
    EXPECT_TRUE(list.get_if<protocol::RealmListEvent>()->realms.empty());
    EXPECT_EQ(list.get_if<protocol::RealmListEvent>()->first, 1u);
    std::lock_guard lock(rig.main.shared.ping->mutex);
    EXPECT_EQ(rig.main.shared.ping->state.ping_seq, 0u) << "the login park empties the ping record";
    EXPECT_TRUE(rig.main.shared.ping->state.rtt_history.empty());
}

TEST(NetReader, AFailedLogonThePlayerLeftSendsNoFailure) {
    RefusingRealm realm(4);
    ASSERT_TRUE(realm.registered());
    ReaderRig rig;
    rig.log_on(0);
    ASSERT_TRUE(eventually([&] { return realm.challenged(); }));
    rig.main.login_generation.generation->fetch_add(1);  // the player cancelled
    realm.answer();

    EXPECT_EQ(rig.next_event().kind(), static_cast<uint16_t>(EventKind::LoginState));
    ASSERT_TRUE(rig.main.glue.sender.send(RealmListRefresh{}).has_value());
    EXPECT_EQ(rig.next_event().kind(), static_cast<uint16_t>(EventKind::RealmList)) << "no failure event before it";
}

TEST(NetReader, ClosingTheGlueChannelAtTheLoginScreenEndsTheThreadQuietly) {
    ReaderRig rig;
    rig.main.glue = {core::channel<GlueCommand>().first};
    rig.main.glue_control = {core::channel<GlueCommand>().first};
    rig.thread.join();
    EXPECT_EQ(rig.main.events.receiver.try_recv().error(), core::RecvError::Disconnected);
}

}  // namespace
}  // namespace korvath::app::net::io

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "net/io/net_writer.hpp"
#include "net/io/refuse_login.hpp"
#include "net/io/world_server.hpp"
#include "net/io/world_session.hpp"

namespace korvath::app::net::io {
namespace {

using namespace std::chrono_literals;
using protocol::EventKind;
using protocol::SessionEvent;
using testing::ServerPacket;
using testing::TestWorldServer;
using testing::WorldScript;

// One world session on the reader's side, with a writer thread, the main thread's ends kept.
struct SessionRig {
    NetClientParts parts = net_client_parts();
    NetClientHandles& main = parts.handles;
    std::thread writer, reader;
    std::optional<Result<WorldSessionEnd>> end;

    explicit SessionRig(uint64_t pick_generation = 0, std::chrono::steady_clock::duration reply_limit = 30s) {
        writer = std::thread([ends = std::move(parts.writer)]() mutable {
            net_writer_main(std::move(ends.commands), std::move(ends.handoff), std::move(ends.ping));
        });
        RealmPick pick{.realm = {.name = "Mirewood", .address = std::string(TestWorldServer::HOST)},
                       .generation = pick_generation};
        reader = std::thread([this, pick, reply_limit, ends = std::move(parts.reader)]() mutable {
            auto signal = std::make_shared<core::ChannelSignal>();
            ends.glue.attach_signal(signal);
            ends.logins.attach_signal(signal);
            SessionContext context{.ends = ends, .signal = *signal, .announced_opcodes = {}, .reply_wait_limit = reply_limit};
            RealmSession realm;
            realm.session_key = testing::world_test_key();
            protocol::LogonRequest request{.host = "realm.test", .account = "player", .password = "pw", .locale = 0};
            end = run_world_session(pick, LoginCredentials{request, pick.generation}, realm, context);
        });
    }
    ~SessionRig() {
        close();
        if (writer.joinable()) writer.join();
    }
    void close() {
        main.glue = {core::channel<GlueCommand>().first};
        main.glue_control = {core::channel<GlueCommand>().first};
        main.client = {core::channel<NetCommand>().first};
        if (reader.joinable()) reader.join();
    }
    void select(CharacterSelectCommand command) {
        ASSERT_TRUE(main.glue.sender.send(CharacterSelect{std::move(command)}).has_value());
    }
    SessionEvent next(EventKind expected) {
        auto event = main.events.receiver.recv_timeout(10s);
        if (!event) {
            ADD_FAILURE() << "no event, expected kind " << static_cast<int>(expected);
            return SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{99});
        }
        EXPECT_EQ(event->kind(), static_cast<uint16_t>(expected));
        return std::move(*event);
    }
    // The session's end, once the reader returned.
    const Result<WorldSessionEnd>& finished() {
        if (reader.joinable()) reader.join();
        return *end;
    }
};

std::vector<uint16_t> opcodes_of(const std::vector<protocol::RawPacket>& packets) {
    std::vector<uint16_t> out;
    for (const auto& p : packets) out.push_back(p.opcode);
    return out;
}

TEST(WorldSession, CharacterSelectWorldEntryAndLogoutOnTheSameLink) {
    WorldScript script;
    script.in_world = {{protocol::SMSG_TRIGGER_CINEMATIC, {5, 0, 0, 0}}, {protocol::SMSG_LOGOUT_COMPLETE, {}}};
    TestWorldServer server(script);
    ASSERT_TRUE(server.registered());
    SessionRig rig;

    EXPECT_EQ(rig.next(EventKind::LoginState).get_if<protocol::LoginStateEvent>()->state, 2);
    EXPECT_EQ(rig.next(EventKind::LoginState).get_if<protocol::LoginStateEvent>()->state, 3);
    auto entered = rig.next(EventKind::LoginContext);
    auto serial = entered.get_if<protocol::LoginContextEvent>()->x;
    EXPECT_GT(serial, 0u);
    EXPECT_EQ(entered.get_if<protocol::LoginContextEvent>()->realm, "Mirewood");

    rig.select(ListCharacters{});
    EXPECT_EQ(rig.next(EventKind::AddonInfoList).get_if<protocol::AddonInfoListEvent>()->addons.size(), 12u);
    auto listed = rig.next(EventKind::CharEnum);
    ASSERT_EQ(listed.get_if<protocol::CharEnumEvent>()->characters.size(), 1u);
    EXPECT_EQ(listed.get_if<protocol::CharEnumEvent>()->context->x, serial);

    rig.select(CreateCharacter{{.name = "Cora", .race = 1}});
    EXPECT_EQ(rig.next(EventKind::CharacterResult).get_if<protocol::CharacterResultEvent>()->value, 0x002E);
    rig.select(RenameCharacter{0x10, "Bryn"});
    auto renamed = rig.next(EventKind::CharacterRenamed);
    EXPECT_EQ(renamed.get_if<protocol::CharacterRenamedEvent>()->name, "Bryn");

    rig.select(EnterWorld{0x10});
    auto connected = rig.next(EventKind::WorldConnected);
    auto* world = connected.get_if<protocol::WorldConnectedEvent>();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->guid, 0x10u);
    EXPECT_EQ(world->name, "Bryn") << "the accepted rename is in the kept list";
    EXPECT_EQ(world->addons.size(), 12u);
    EXPECT_EQ(world->billing_value, 7u | uint64_t{1} << 32);
    EXPECT_EQ(world->billing_word, 9u);
    rig.next(EventKind::TriggerCinematic);
    rig.next(EventKind::LogoutComplete);
    auto ended = rig.next(EventKind::SessionEnded);
    EXPECT_EQ(ended.get_if<protocol::SessionEndedEvent>()->reason, "logged out");
    EXPECT_EQ(ended.get_if<protocol::SessionEndedEvent>()->flag, 0);

    rig.select(ListCharacters{});
    rig.next(EventKind::CharEnum);  // the add-on list went out once this session
    rig.select(LeaveToLogin{});
    const auto& end = rig.finished();
    ASSERT_TRUE(end.has_value()) << end.error().full();
    ASSERT_TRUE(std::holds_alternative<SessionFinished>(*end));
    EXPECT_TRUE(std::get<SessionFinished>(*end).to_login);

    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(server.proof_ok());
    EXPECT_EQ(opcodes_of(server.received()),
              (std::vector<uint16_t>{protocol::CMSG_CHAR_ENUM, protocol::CMSG_CHAR_CREATE, protocol::CMSG_CHAR_RENAME,
                                     protocol::CMSG_PLAYER_LOGIN, protocol::CMSG_CHAR_ENUM}));
}

TEST(WorldSession, AWorldWithoutAddOnRecordsAndAnUnlistedGuidStillEnters) {
    WorldScript script;
    script.addon_info = false;
    script.close_in_world = true;
    TestWorldServer server(script);
    ASSERT_TRUE(server.registered());
    SessionRig rig;
    rig.next(EventKind::LoginState);
    rig.next(EventKind::LoginState);
    rig.next(EventKind::LoginContext);
    rig.select(EnterWorld{0x99});
    auto connected = rig.next(EventKind::WorldConnected);
    EXPECT_TRUE(connected.get_if<protocol::WorldConnectedEvent>()->name.empty());
    EXPECT_TRUE(connected.get_if<protocol::WorldConnectedEvent>()->addons.empty());
    const auto& end = rig.finished();
    ASSERT_FALSE(end.has_value());
    EXPECT_TRUE(end.error().full().starts_with("world stream closed: ")) << end.error().full();
    EXPECT_EQ(opcodes_of(server.received()), std::vector<uint16_t>{protocol::CMSG_PLAYER_LOGIN});
}

// How a session that cannot go on ends: the events before the end, then the end.
struct FailureCase {
    const char* name;
    WorldScript script;
    std::chrono::steady_clock::duration reply_limit;
    size_t list_after;  // the characters are asked for after this many events; 0: never
    std::vector<EventKind> events;
    std::string error;  // empty: back to the realm list
};

TEST(WorldSession, FailuresEndTheSessionWithTheirText) {
    WorldScript refused;
    refused.auth_result = 0x0D;
    WorldScript closing;
    closing.close_after_auth = true;
    WorldScript chatty;
    chatty.before_replies = {ServerPacket{protocol::SMSG_TRIGGER_CINEMATIC, {1, 0, 0, 0}}};
    const FailureCase cases[] = {
        {"refused", refused, 30s, 0, {EventKind::LoginState, EventKind::LoginState, EventKind::LogonError}, ""},
        {"closed at character select", closing, 30s, 0,
         {EventKind::LoginState, EventKind::LoginState, EventKind::LoginContext},
         "world stream closed: the server ended the connection"},
        {"no answer among other messages", chatty, 0s, 3,
         {EventKind::LoginState, EventKind::LoginState, EventKind::LoginContext, EventKind::LoginValue},
         "no answer to CMSG_CHAR_ENUM after 0 s of other messages"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorldServer server(c.script);
        ASSERT_TRUE(server.registered());
        SessionRig rig(0, c.reply_limit);
        std::vector<SessionEvent> seen;
        for (auto kind : c.events) {
            if (seen.size() == c.list_after && c.list_after > 0) rig.select(ListCharacters{});
            seen.push_back(rig.next(kind));
        }
        const auto& end = rig.finished();
        if (c.error.empty()) {
            ASSERT_TRUE(end.has_value());
            EXPECT_TRUE(std::holds_alternative<ReturnToRealmList>(*end));
            auto* failure = seen.back().get_if<protocol::LogonErrorEvent>();
            ASSERT_NE(failure, nullptr);
            EXPECT_EQ(failure->error, "world server refused the session: result 0x0d");
            EXPECT_EQ(failure->code, 0x0Du);
        } else {
            ASSERT_FALSE(end.has_value());
            EXPECT_EQ(end.error().full(), c.error);
        }
        rig.close();
    }
}

TEST(WorldSession, AStalePickGoesBackToTheRealmListWithoutDialling) {
    TestWorldServer server(WorldScript{});
    ASSERT_TRUE(server.registered());
    SessionRig rig(7);  // the pick carries 7; the player's generation is 0
    const auto& end = rig.finished();
    ASSERT_TRUE(end.has_value());
    EXPECT_TRUE(std::holds_alternative<ReturnToRealmList>(*end));
    EXPECT_EQ(server.connections(), 0);
    EXPECT_FALSE(rig.main.events.receiver.try_recv().has_value());
}

TEST(WorldSession, TheRefusedLoginSwitchReplacesOnlyTheFirstLogin) {
    std::atomic<bool> refuse{true};
    EXPECT_EQ(refuse_login_guid(refuse, 0x10), REFUSED_LOGIN_GUID);
    EXPECT_EQ(refuse_login_guid(refuse, 0x10), 0x10u);
    std::atomic<bool> off{false};
    EXPECT_EQ(refuse_login_guid(off, 0x10), 0x10u);
}

}  // namespace
}  // namespace korvath::app::net::io

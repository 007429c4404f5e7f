#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "net/io/net_reader.hpp"
#include "net/io/net_threads_rig.hpp"
#include "net/io/local_servers.hpp"

namespace korvath::app::net::io {
namespace {

using namespace std::chrono_literals;
using protocol::EventKind;
using protocol::SessionEvent;
using testing::TestRealmServer;
using testing::TestWorldServer;
using testing::WorldScript;

// Both network threads on their channels, the main thread's ends kept by the test.
struct ClientRig : testing::NetThreadsRig {
    ClientRig() {
        reader = std::thread([ends = std::move(parts.reader)]() mutable { net_reader_main(std::move(ends)); });
    }

    // Logs on, picks the listed realm and enters the world with its first character.
    void log_on_and_enter_world() {
        protocol::LogonRequest request{.host = std::string(testing::LOCAL_HOST),
                                       .account = std::string(TestRealmServer::ACCOUNT),
                                       .password = std::string(TestRealmServer::PASSWORD),
                                       .locale = 0};
        ASSERT_TRUE(main.logins.sender.send(LoginCredentials{request, 0}).has_value());
        next(EventKind::LoginState);
        auto list = next(EventKind::RealmList);
        auto* realms = list.get_if<protocol::RealmListEvent>();
        ASSERT_TRUE(realms && realms->realms.size() == 1);
        const auto& row = realms->realms[0];
        glue(RealmPick{.realm = {.name = row.name, .address = row.address}, .generation = 0});
        next(EventKind::LoginState);
        next(EventKind::LoginState);
        next(EventKind::LoginContext);
        glue(CharacterSelect{ListCharacters{}});
        next(EventKind::AddonInfoList);
        next(EventKind::CharEnum);
        glue(CharacterSelect{EnterWorld{0x10}});
        next(EventKind::WorldConnected);
    }
    // At the login screen a realm-list request is answered with the empty, failed list.
    void expect_login_screen() {
        glue(RealmListRefresh{});
        auto list = next(EventKind::RealmList);
        ASSERT_NE(list.get_if<protocol::RealmListEvent>(), nullptr);
        EXPECT_TRUE(list.get_if<protocol::RealmListEvent>()->realms.empty());
        EXPECT_EQ(list.get_if<protocol::RealmListEvent>()->first, 1u);
    }
};

std::vector<korvath::testing::protocol::RealmRow> one_realm() {
    return {{.realm_type = 1, .flags = 0, .name = "Mirewood", .address = fmt::format("{}:{}", testing::LOCAL_HOST, testing::LOCAL_WORLD_PORT)}};
}

TEST(SessionLoop, LogOnPickEnterTheWorldLogOutAndLeaveToTheLoginScreen) {
    TestRealmServer realm(one_realm());
    WorldScript script;
    script.key = [&realm] { return realm.session_key(); };
    script.in_world = {{protocol::SMSG_LOGOUT_COMPLETE, {}}};
    TestWorldServer world(script);
    auto host = testing::host_servers(&realm, &world);
    ASSERT_TRUE(host.has_value());
    ClientRig rig;
    rig.log_on_and_enter_world();
    rig.next(EventKind::LogoutComplete);
    rig.next(EventKind::SessionEnded);

    rig.glue(CharacterSelect{ListCharacters{}});
    rig.next(EventKind::CharEnum);
    rig.glue(CharacterSelect{LeaveToLogin{}});
    rig.expect_login_screen();
    EXPECT_TRUE(world.proof_ok()) << "the world server took the logon's session key";
    EXPECT_EQ(world.connections(), 1);
}

TEST(SessionLoop, AWorldSessionFailureIsReportedOnceAndTheLoginScreenWaits) {
    TestRealmServer realm(one_realm());
    WorldScript script;
    script.key = [&realm] { return realm.session_key(); };
    script.close_in_world = true;
    TestWorldServer world(script);
    auto host = testing::host_servers(&realm, &world);
    ASSERT_TRUE(host.has_value());
    ClientRig rig;
    rig.log_on_and_enter_world();
    auto lost = rig.next(EventKind::SessionEnded);
    auto* ended = lost.get_if<protocol::SessionEndedEvent>();
    ASSERT_NE(ended, nullptr);
    EXPECT_TRUE(ended->reason.starts_with("disconnected: world stream closed: ")) << ended->reason;
    EXPECT_EQ(ended->flag, 1);
    rig.expect_login_screen();
    std::lock_guard lock(rig.main.shared.ping->mutex);
    EXPECT_EQ(rig.main.shared.ping->state.ping_seq, 0u);
}

}  // namespace
}  // namespace korvath::app::net::io

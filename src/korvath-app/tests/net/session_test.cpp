// The session handlers through the real apply step: login edges, world entry, logout and the
// end of a session.

#include <gtest/gtest.h>

#include "korvath/platform/message_store.hpp"
#include "log_capture.hpp"
#include "names/name_cache.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/objects/resources.hpp"
#include "net/session/messages.hpp"
#include "net/session/session_handlers.hpp"
#include "net/session/session_state.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::session {
namespace {

using protocol::EventKind;

constexpr protocol::Guid kSelf = 7, kOther = 8, kUnit = 0xF130000000000042;

struct Session : testing::NetFixture {
    Session() {
        apply::register_replication_handlers(app);
    }
    void spawn_object(protocol::Guid guid, uint8_t kind) {
        protocol::ObjectCreateEvent e;
        e.guid = guid;
        e.object_kind = kind;
        e.fields.field_count = kind == 0 ? 1282 : 188;
        send(EventKind::ObjectCreate, e);
    }
    void enter_world(protocol::Guid guid, std::string name) {
        protocol::WorldConnectedEvent e;
        e.guid = guid;
        e.name = std::move(name);
        e.text = "motd";
        send(EventKind::WorldConnected, e);
    }
    // In the world as kSelf with one other unit around.
    void in_world_with_a_unit() {
        enter_world(kSelf, "Ardent");
        spawn_object(kSelf, 0);
        spawn_object(kUnit, 1);
        frame();
    }
    size_t mapped() { return world().resource<objects::GuidEntityMap>().entities.size(); }
};

TEST(SessionLogin, RefusedCharacterLoginLogsTheResultAsTwoHexDigits) {
    Session s;
    testing::LogCapture log("korvath_app::net::session");
    s.send(EventKind::CharacterLoginFailed, protocol::CharacterLoginFailed{13});
    s.send(EventKind::LoginState, protocol::LoginStateEvent{4});
    s.frame();
    EXPECT_TRUE(log.contains("warning: net: character login refused (result 0x0d)"));
    auto refused = s.messages<CharacterLoginRefused>();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].result, 13);
    auto stages = s.messages<Relayed<protocol::LoginStateEvent>>();
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].payload.state, 4);
    EXPECT_TRUE(s.messages<WorldSessionStarted>().empty());
}

TEST(SessionEntry, TheOwnNameIsKnownAfterEntryAndNeverAsked) {
    Session s;
    s.enter_world(kSelf, "Ardent");
    s.spawn_object(kSelf, 0);
    s.spawn_object(kOther, 0);
    s.frame();
    EXPECT_EQ(s.world().resource<objects::SelfGuid>().guid, kSelf);
    EXPECT_TRUE(s.world().resource<SessionStatus>().in_world);
    const auto* own = s.world().resource<names::NameCache>().players.known(kSelf);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->name, "Ardent");
    ASSERT_EQ(s.count_sent<apply::NameQuery>(), 1u);  // only the other player's
    EXPECT_EQ(std::get<apply::NameQuery>(s.out->sent[0]).guid, kOther);
    auto started = s.messages<WorldEntered>();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text, "motd");
}

TEST(SessionEnd, TheOwnCharacterSurvivesOnlyAFailureWithSomebodyAtTheScreen) {
    struct Case {
        const char* what;
        uint8_t failed;
        bool driverless_switch;
        size_t left;
        bool self_kept;
    };
    const Case cases[] = {
        {"clean end", 0, false, 0, false},
        {"clean end, unattended", 0, true, 0, false},
        {"failure", 1, false, 1, true},
        {"failure, nobody at the screen", 1, true, 0, false},
    };
    for (const auto& c : cases) {
        Session s;
        s.world().resource_mut<DriverlessSwitch>().any_present = c.driverless_switch;
        s.in_world_with_a_unit();
        auto self_entity = s.world().resource<objects::GuidEntityMap>().find(kSelf);
        s.send(EventKind::SessionEnded, protocol::SessionEndedEvent{"disconnected: gone", c.failed});
        s.frame();
        EXPECT_EQ(s.mapped(), c.left) << c.what;
        EXPECT_EQ(s.world().resource<objects::SelfGuid>().guid.has_value(), c.self_kept) << c.what;
        EXPECT_EQ(s.world().is_alive(*self_entity), c.self_kept) << c.what;
        EXPECT_FALSE(s.world().resource<SessionStatus>().in_world) << c.what;
        EXPECT_EQ(s.world().resource<SessionStatus>().last_error.has_value(), c.failed != 0) << c.what;
        auto lost = s.messages<SessionLost>();
        ASSERT_EQ(lost.size(), 1u) << c.what;
        EXPECT_EQ(lost[0].failed, c.failed) << c.what;
        EXPECT_EQ(lost[0].driverless, c.failed != 0 && c.driverless_switch) << c.what;
        EXPECT_EQ(s.world().resource<names::NameCache>().players.known(kSelf), nullptr) << c.what;
    }
}

TEST(SessionLogout, DropsTheOwnCharacterOnly) {
    Session s;
    s.in_world_with_a_unit();
    auto self_entity = *s.world().resource<objects::GuidEntityMap>().find(kSelf);
    s.send(EventKind::LogoutComplete, protocol::LogoutComplete{});
    s.send(EventKind::LogoutComplete, protocol::LogoutComplete{});  // again, with nobody left
    s.frame();
    EXPECT_FALSE(s.world().is_alive(self_entity));
    EXPECT_EQ(s.mapped(), 1u);
    EXPECT_FALSE(s.world().resource<objects::SelfGuid>().guid);
    EXPECT_EQ(s.messages<LoggedOut>().size(), 2u);
}

}  // namespace
}  // namespace korvath::app::net::session

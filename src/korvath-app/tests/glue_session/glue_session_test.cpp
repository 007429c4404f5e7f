#include "glue_session/glue_session_plugin.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "client_state/client_state.hpp"
#include "glue_session/glue_env.hpp"
#include "lib/child_environment.hpp"
#include "lib/run_mode.hpp"
#include "net/io/net_client.hpp"
#include "glue_session/realm_tables.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/testing/install/mini_install.hpp"
#include "lib/game_archives.hpp"
#include "log_capture.hpp"
#include "net/session/messages.hpp"

namespace korvath::app::glue_session {
namespace {

using client_state::ClientState;
using platform::App;
using platform::State;

// Sets or clears environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    ScopedEnv& set(const char* name, std::optional<std::string> value) {
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        }
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
        return *this;
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

struct Client {
    App app;
    Client() {
        net::session::register_logged_out(app);
        net::session::register_world_session_started(app);
        net::session::register_enter_char_select(app);
        net::session::register_session_lost(app);
        app.add_plugins(client_state::ClientStatePlugin{ClientState::Login},
                        GlueSessionPlugin{});
        app.update();
    }
    template <typename M>
    void send(M message) {
        app.world().resource_mut<platform::Messages<M>>().write(std::move(message));
    }
    ClientState state() { return app.world().resource<State<ClientState>>().get(); }
    // Two frames: the edge requests, the next transition applies.
    ClientState after_frames() {
        app.update();
        app.update();
        return state();
    }
};

TEST(GlueSession, SessionEdgesMoveTheClientState) {
    Client c;
    c.app.world().resource_mut<CharacterContext>().head = 3;
    c.send(net::session::EnterCharSelect{});
    EXPECT_EQ(c.after_frames(), ClientState::CharSelect);
    EXPECT_EQ(c.app.world().resource<CharacterContext>().head, 0u);

    c.send(net::session::WorldSessionStarted{});
    EXPECT_EQ(c.after_frames(), ClientState::InWorld);

    c.app.world().resource_mut<CharacterContext>().head = 1;
    c.send(net::session::LoggedOut{});
    EXPECT_EQ(c.after_frames(), ClientState::CharSelect);
    EXPECT_EQ(c.app.world().resource<CharacterContext>().head, 0u);

    c.send(net::session::WorldSessionStarted{});
    EXPECT_EQ(c.after_frames(), ClientState::InWorld);
    // Lost sessions that keep the screen change nothing; the first that asks for the log-in
    // screen moves there in the same run.
    c.send(net::session::SessionLost{"blip", 0, false});
    c.send(net::session::SessionLost{"blip again", 0, false});
    EXPECT_EQ(c.after_frames(), ClientState::InWorld);
    c.send(net::session::SessionLost{"blip", 0, false});
    c.send(net::session::SessionLost{"gone", 1, false});
    EXPECT_EQ(c.after_frames(), ClientState::Login);
}

TEST(GlueEnvOptions, RealmAndUnattendedFromTheEnvironment) {
    struct Case {
        std::optional<std::string> realm, unattended, capture, rig;
        std::optional<std::string> want_realm;
        bool want_unattended;
    };
    const Case cases[] = {
        {"Elwynn", {}, {}, {}, "Elwynn", false},
        {"", {}, {}, {}, std::nullopt, false},
        {std::string("\xff\xfe", 2), "1", {}, {}, std::nullopt, true},
        {{}, {}, {}, "", std::nullopt, true},
        {{}, {}, "shot", {}, std::nullopt, true},
    };
    for (const auto& k : cases) {
        ScopedEnv env;
        env.set("ZAT_REALM", k.realm)
            .set("ZAT_UNATTENDED", k.unattended)
            .set("ZAT_CAPTURE", k.capture)
            .set("ZAT_RIG", k.rig);
        auto options = glue_env_options_from_environment();
        EXPECT_EQ(options.realm, k.want_realm);
        EXPECT_EQ(options.unattended, k.want_unattended);
    }
}

TEST(ProbeIdentity, ConflictsOnlyWithAnotherDeclaredAccount) {
    struct Case {
        const char* user;
        const char* file;
        bool conflict;
    };
    const Case cases[] = {
        {"hero", "ZAT_USER=HERO\nZAT_CHAR=Bob\n", false},
        {"other", "ZAT_USER=hero\r\nZAT_CHAR=Bob\r\n", true},
        {"other", "  ZAT_USER = hero\nZAT_CHAR=Bob\n", false},  // a blank before "=" declares nothing
        {"other", "ZAT_USER=\"\"\nZAT_USER=\"hero\"\nZAT_CHAR=Bob", true},
        {"other", "ZAT_USER=hero\n", false},                    // no declared character
        {"other", "ZAT_USER=hero\nZAT_CHAR=\xff\n", false},    // not UTF-8: absent
    };
    for (const auto& k : cases)
        EXPECT_EQ(lib::probe_identity_conflict_in(k.user, k.file).has_value(), k.conflict) << k.file;
    EXPECT_EQ(*lib::probe_identity_conflict_in("other", "ZAT_USER=\"hero\"\nZAT_CHAR=Bob"),
              "the env fast path is about to log in as `other`, and this checkout's .probe-identity "
              "declares `hero` (ZAT_CHAR=Bob). A login kicks whoever holds `other` — a player "
              "mid-session, or another checkout's probe.");
}

TEST(LoginFastPath, SubmitsTheEnvironmentsCredentialsOnce) {
    ScopedEnv env;
    env.set("ZAT_USER", "hero").set("ZAT_PASS", "secret").set("ZAT_HOST", "mirefall.host");
    Client c;
    auto [tx, rx] = core::channel<net::io::LoginCredentials>();
    c.app.insert_resource(net::io::GlueFeed{std::move(tx)});
    c.app.insert_resource(
        net::io::LoginParkFlag{std::make_shared<std::atomic<uint64_t>>(4)});
    c.app.update();
    c.app.update();
    auto sent = rx.drain();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].request.host, "mirefall.host");
    EXPECT_EQ(sent[0].request.account, "hero");
    EXPECT_EQ(sent[0].request.password, "secret");
    EXPECT_EQ(sent[0].generation, 4u);
}

TEST(LoginFastPath, WithoutCredentialsNothingIsSubmitted) {
    ScopedEnv env;
    env.set("ZAT_USER", "hero").set("ZAT_PASS", std::nullopt);
    Client c;
    auto [tx, rx] = core::channel<net::io::LoginCredentials>();
    c.app.insert_resource(net::io::GlueFeed{std::move(tx)});
    c.app.insert_resource(net::io::LoginParkFlag{std::make_shared<std::atomic<uint64_t>>(0)});
    c.app.update();
    EXPECT_TRUE(rx.drain().empty());
}

TEST(RealmTables, WithoutAnInstallNothingLoadsOrLogs) {
    Client c;
    const auto& tables = c.app.world().resource<RealmTables>();
    EXPECT_TRUE(tables.configs.empty());
    EXPECT_FALSE(tables.categories.has_value());
}

TEST(RealmTables, TablesTheInstallLacksAreLoggedAndLeftEmpty) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "glue-realm-tables";
    std::filesystem::remove_all(dir);
    auto data = korvath::testing::write_mini_install(dir);
    ASSERT_TRUE(data) << data.error().message();
    testing::LogCapture log("korvath_app::glue_session::realm");
    App app;
    ASSERT_TRUE(lib::open_game_archives(app, *data));
    app.add_plugins(GlueSessionPlugin{});
    app.update();
    const auto& tables = app.world().resource<RealmTables>();
    EXPECT_TRUE(tables.configs.empty());
    EXPECT_FALSE(tables.categories.has_value());
    EXPECT_TRUE(log.mentions("realm list: Cfg_Categories.dbc failed to load, so every realm lists "
                             "on one untabbed page: "));
    EXPECT_TRUE(log.mentions("realm list: Cfg_Configs.dbc failed to load, so every realm reads "
                             "Normal and no realm is PvP: "));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace korvath::app::glue_session

namespace korvath::app::lib {
namespace {

TEST(ChildEnvironment, WithholdsTheLogInSecrets) {
    char a[] = "ZAT_USER=HERO", b[] = "ZAT_PASS=secret", c[] = "ZAT_ALLOW_ACCOUNT=1",
         d[] = "ZAT_PASSWORD_HINT=x", e[] = "PATH=/bin";
    char* env[] = {a, b, c, d, e, nullptr};
    EXPECT_EQ(child_environment(env),
              (std::vector<std::string>{"ZAT_USER=HERO", "ZAT_PASSWORD_HINT=x", "PATH=/bin"}));
}

}  // namespace
}  // namespace korvath::app::lib

#include <gtest/gtest.h>

#include "console/console_run.hpp"
#include "console/console_sink.hpp"
#include "console/cvar_commands.hpp"
#include "cvars/cvar_defaults.hpp"
#include "korvath/platform/ecs.hpp"
#include "log_capture.hpp"

namespace korvath::app::console {
namespace {

using korvath::app::testing::LogCapture;
using Lines = ConsoleLines;

class Console : public ::testing::Test {
protected:
    platform::App app;
    LogCapture cvar_log{"korvath_app::cvars"};
    LogCapture console_log{"korvath_app::console"};

    Console() {
        app.add_plugins(ConsolePlugin{});
        app.insert_resource(cvars::cvar_store_new(0));
    }
    Lines run(std::string_view line) { return console_run(app.world(), line); }
    const cvars::Cvar& cvar(std::string_view name) {
        return *app.world().resource<cvars::CvarStore>().find(name);
    }
};

TEST_F(Console, LinesAndTheirAnswers) {
    struct Case {
        const char* line;
        Lines out;
    };
    const Case cases[] = {
        {"", {"console: no command given (`help` lists the commands)"}},
        {" \t\u3000", {"console: no command given (`help` lists the commands)"}},
        {"set farclip abc", {"console: 'abc' is not a number, and farclip takes one"}},
        {"set farclip", {"usage: set <cvar> <value>"}},
        {"set", {"usage: set <cvar> <value>"}},
        {"set nothing 1", {"console: no CVar named 'nothing'"}},
        {"FARCLIP", {"CVar \"farclip\" is \"350\""}},
        {"farclip 900", {"FarClip must be in range 177.0 - 777.0"}},
        {"cvar_reset farclip", {}},
        {"cvar_default", {"usage: cvar_default <cvar>"}},
        {"cvar_reset Nope extra", {"console: no CVar named 'Nope'"}},
        {"frobnicate now",
         {"console: 'frobnicate' is not a command or a CVar (`help` lists the commands)"}},
        {"HELP sEt", {"set — Set the value of a CVar."}},
        {"help gone", {"console: no command named 'gone'"}},
        {"help",
         {"cvar_default — Reset a CVar to its default.",
          "cvar_reset — Reset a CVar to its default.",
          "cvarlist — List the CVars, optionally matching a string.",
          "help — List the console commands, or describe one.", "set — Set the value of a CVar.",
          "…and every CVar by name: `<cvar>` prints it, `<cvar> <value>` sets it"}},
        {"gxVSync 0", {"gxVSync staged as \"0\" — applies at the next RestartGx"}},
        {"GXVSYNC", {"CVar \"gxVSync\" is \"1\" (\"0\" staged until the next RestartGx)"}},
        {"  realmname   Two  Words  ", {}},
        {"realmName", {"CVar \"realmName\" is \"Two  Words\""}},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.line), c.out) << c.line;
    EXPECT_TRUE(
        cvar_log.contains("warning: cvar farclip: unparseable value 'abc' refused (still 350)"));
    EXPECT_EQ(cvar("farclip").value, "350");
}

TEST_F(Console, ResetSetsTheDefault) {
    run("set farclip 500");
    EXPECT_EQ(cvar("farclip").value, "500");
    EXPECT_EQ(run("cvar_default FarClip"), Lines{});
    EXPECT_EQ(cvar("farclip").value, "350");
}

TEST_F(Console, ListFiltersSortsAndMarks) {
    auto& store = app.world().resource_mut<cvars::CvarStore>();
    cvars::cvar_register(store, "CamAddon", "x");
    cvars::cvar_set_session(store, "cameraView", "2");
    run("gxVSync 0");
    run("set cameraDistance 10");
    const Lines all = run("cvarlist");
    EXPECT_EQ(all.back(), "387 CVar(s)");
    const Lines cam = run("cvarlist CAM extra");
    ASSERT_GT(cam.size(), 100u);
    EXPECT_EQ(cam[0], "CamAddon = \"x\" [addon]");
    EXPECT_EQ(cam.back(), fmt::format("{} CVar(s)", cam.size() - 1));
    EXPECT_NE(std::find(cam.begin(), cam.end(), "cameraDistance = \"10\" (default \"0.0\")"),
              cam.end());
    EXPECT_NE(std::find(cam.begin(), cam.end(), "cameraView = \"2\" (default \"1\") [session]"),
              cam.end());
    EXPECT_TRUE(std::is_sorted(cam.begin(), cam.end() - 1, [](const auto& a, const auto& b) {
        return cvars::fold_name(a.substr(0, a.find(' '))) <
               cvars::fold_name(b.substr(0, b.find(' ')));
    }));
    EXPECT_EQ(run("cvarlist gxvsync"), (Lines{"gxVSync = \"1\" [staged \"0\"]", "1 CVar(s)"}));
}

TEST_F(Console, ObserverLinesAreCapturedWhileTheConsoleSets) {
    platform::add_observer(
        app.world(), [](platform::On<cvars::CvarChanged> ev, platform::ResMut<ConsoleSink> sink) {
            console_sink_push(&*sink, "observer saw " + ev->new_value);
        });
    EXPECT_EQ(run("gxRefresh 60"),
              (Lines{"set pending gxRestart",
                     "gxRefresh staged as \"60\" — applies at the next RestartGx"}));
    EXPECT_EQ(run("farclip 400"), (Lines{"observer saw 400"}));
    EXPECT_FALSE(app.world().resource<ConsoleSink>().lines);

    auto& store = app.world().resource_mut<cvars::CvarStore>();
    cvars::cvar_set(store, "farclip", "450", false);
    cvars::cvar_deliver_changes(app.world());
    EXPECT_TRUE(console_log.contains("info: console: observer saw 450"));
}

TEST_F(Console, WithoutAStoreNamesAreNotCvars) {
    app.world().remove_resource<cvars::CvarStore>();
    EXPECT_EQ(run("farclip"),
              (Lines{"console: 'farclip' is not a command or a CVar (`help` lists the commands)"}));
}

TEST(ConsoleCommandsTable, SecondRegistrationIsFatal) {
    platform::World world;
    console_register_command(world, "Foo", "x", &console_help);
    EXPECT_DEATH(console_register_command(world, "FOO", "y", &console_help),
                 "console command FOO registered twice");
}

}  // namespace
}  // namespace korvath::app::console

#include "korvath/app/run_client.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "korvath/platform/app.hpp"
#include "korvath/testing/install/mini_install.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::app {
namespace {

using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;

struct Marker {};

TEST(RunClient, AnExtensionAddsToTheFrameworksApp) {
    Extension extension = [](platform::App& app) { app.init_resource<Marker>(); };
    platform::App app;
    extension(app);
    EXPECT_TRUE(app.world().contains_resource<Marker>());
}

// A mini install the client finds, and no display.
struct HeadlessInstall {
    TempDir tmp;
    std::string data = korvath::testing::write_mini_install(tmp.path()).value().string();
    ScopedEnv zat_data{"ZAT_DATA", data.c_str()};
    ScopedEnv display{"DISPLAY", nullptr}, wayland{"WAYLAND_DISPLAY", nullptr},
        driver{"SDL_VIDEODRIVER", nullptr};
};

// Ends the main loop at the first frame with this exit.
void exit_at_first_frame(platform::App& app, platform::AppExit exit) {
    app.add_systems(platform::Update{},
                    platform::system([exit](platform::MessageWriter<platform::AppExit> w) {
                        w.write(exit);
                    }));
}

// The whole build runs in a child process (it installs process-wide hooks): the extension sees
// the plugins in their order and the build information, then ends the main loop with an error
// code that run_client returns.
TEST(RunClientDeathTest, BuildsThePluginsInOrderAndReturnsTheLoopsCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HeadlessInstall install;
    ScopedEnv unattended("ZAT_UNATTENDED", "1");
    EXPECT_EXIT(
        {
            BuildInfo build;
            build.version = "0.2.0";
            int calls = 0;
            uint8_t code = run_client(build, [&calls](platform::App& app) {
                ++calls;
                std::string names;
                for (const auto& n : app.plugin_names()) names += n + ",";
                std::fprintf(stderr, "plugins: %s extended: %d\n", names.c_str(),
                             int(app.world().resource<BuildInfo>().extended));
                exit_at_first_frame(app, platform::AppExit::error(3));
            });
            std::exit(calls == 1 ? code : 100);
        },
        ::testing::ExitedWithCode(3),
        "plugins: [^\n]*TaskPoolPlugin,[^\n]*WindowPlugin,korvath_app::lib::QuitSignalPlugin,"
        "korvath_app::lib::FrameCapPlugin,korvath_world::bgwin::BgWinPlugin,"
        "korvath_world::mac_quit::MacQuitPlugin,korvath_app::shutdown::AltF4Plugin,"
        "korvath_app::net::NetPlugin,korvath_app::client_state::ClientStatePlugin,"
        "korvath_app::glue_session::GlueSessionPlugin,korvath_app::cvars::CvarPlugin,"
        "korvath_app::console::ConsolePlugin, extended: 1");
}

// A capture run turns off ground clutter and animation level of detail, keeping a level of
// detail switch that is already set.
TEST(RunClientDeathTest, ACaptureRunSetsItsSwitches) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    HeadlessInstall install;
    ScopedEnv capture("ZAT_CAPTURE", "shot");
    for (const char* lod : {static_cast<const char*>(nullptr), "0"}) {
        ScopedEnv anim_lod("ZAT_NO_ANIM_LOD", lod);
        ScopedEnv clutter("ZAT_CLUTTER_DENSITY", "5");
        const std::string expected = std::string("clutter 0, animation lod ") + (lod ? lod : "1");
        EXPECT_EXIT(
            {
                run_client(BuildInfo{}, [](platform::App& app) {
                    std::fprintf(stderr, "clutter %s, animation lod %s\n",
                                 std::getenv("ZAT_CLUTTER_DENSITY"),
                                 std::getenv("ZAT_NO_ANIM_LOD"));
                    exit_at_first_frame(app, platform::AppExit::success());
                });
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), expected);
    }
}

}  // namespace
}  // namespace korvath::app

#include <filesystem>
#include <fstream>
#include <list>

#include <gtest/gtest.h>

#include "cvars/config_save.hpp"
#include "cvars/cvar_defaults.hpp"
#include "cvars/cvar_plugin.hpp"
#include "cvars/cvar_startup.hpp"
#include "cvars/local_config.hpp"
#include "cvars/override_sources.hpp"
#include "korvath/platform/ecs.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"

namespace korvath::app::cvars {
namespace {

namespace fs = std::filesystem;
using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;

// Every switch the start-up reads, cleared; the state folder a fresh temporary one.
class CvarStartup : public ::testing::Test {
protected:
    TempDir home;
    local_state::testing::StateEnv state{home.path().c_str()};
    std::list<ScopedEnv> env;
    platform::World world;
    std::vector<CvarChanged> delivered;

    CvarStartup() {
        for (const char* name :
             {"ZAT_UI_SCALE", "ZAT_FARCLIP", "ZAT_CLUTTER_DENSITY", "ZAT_NOVSYNC", "ZAT_TRILINEAR",
              "ZAT_ANISO", "ZAT_WIN", "ZAT_CAPTURE_UI", "ZAT_MSAA", "ZAT_RENDER_SCALE", "ZAT_HOST"})
            env.emplace_back(name, nullptr);
        platform::add_observer(world,
                               [this](platform::On<CvarChanged> ev) { delivered.push_back(*ev); });
    }
    void set(const char* name, const char* value) { env.emplace_back(name, value); }
    void config(std::string_view body) {
        home.write("config.toml", std::string(kLocalConfigHeader) + std::string(body));
    }
    CvarStore& start(uint32_t locale_key = 0) {
        world.insert_resource(cvar_store_new(locale_key));
        cvars_startup(world);
        return world.resource_mut<CvarStore>();
    }
};

TEST_F(CvarStartup, LocaleVariantAnnouncesItsDefault) {
    CvarStore& store = start(1);
    EXPECT_EQ(store.find("AutoInteract")->value, "1");
    EXPECT_EQ(delivered, (std::vector<CvarChanged>{{"AutoInteract", "0", "1"}}));
    EXPECT_TRUE(cvar_is_session_owned(store, "gxApi"));
    EXPECT_FALSE(store.dirty);
    EXPECT_TRUE(store.changes.empty());
}

TEST_F(CvarStartup, ForcedWindowedRunOwnsTheWindowCvars) {
    set("ZAT_WIN", "");
    world.insert_resource(WindowSettings{.width = 1280, .height = 720, .windowed = true});
    config("[cvars]\ngxResolution = \"800x600\"\n");
    CvarStore& store = start(4);
    EXPECT_EQ(store.find("gxResolution")->value, "1280x720");
    EXPECT_EQ(store.find("gxWindow")->value, "1");
    EXPECT_EQ(store.find("gxMaximize")->value, "0");
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(store.file_values.at("gxResolution"), "800x600");
}

TEST_F(CvarStartup, WithoutForcedWindowTheLocaleRecordsCome) {
    start(4);
    EXPECT_EQ(delivered,
              (std::vector<CvarChanged>{{"gxWindow", "0", "1"}, {"gxMaximize", "0", "1"}}));
}

TEST_F(CvarStartup, OverridesWinOverTheFileAndAreNeverWritten) {
    set("ZAT_CLUTTER_DENSITY", "whatever");
    set("ZAT_UI_SCALE", "1.2");  // no UiScaleSetting: a bare session mark
    set("ZAT_NOVSYNC", "2");     // only "1" forces
    set("ZAT_RENDER_SCALE", "");
    set("ZAT_HOST", "");
    world.insert_resource(ClutterSettings{1.5f});
    world.insert_resource(RenderScaleSetting{1.25f});
    world.insert_resource(HostSetting{"zat.local"});
    config("[cvars]\nWorldDetail = \"3\"\nuiScale = \"1.1\"\ngxVSync = \"0\"\n");
    CvarStore& store = start();
    EXPECT_EQ(store.find("WorldDetail")->value, "0.5");
    EXPECT_EQ(store.find("frillDensity")->value, "24");
    EXPECT_EQ(store.find("uiScale")->value, "0.9");
    EXPECT_EQ(store.find("gxVSync")->value, "0");
    EXPECT_EQ(store.find("renderScale")->value, "1.25");
    EXPECT_EQ(store.find("realmList")->value, "zat.local");
    EXPECT_EQ(delivered, (std::vector<CvarChanged>{{"gxVSync", "1", "0"}}));

    cvar_set(store, "farclip", "500", false);
    cvars_write_local_config(store);
    std::ifstream in(home.path() / "config.toml");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text, std::string(kLocalConfigHeader) +
                        "[cvars]\nWorldDetail = \"3\"\nfarclip = \"500\"\ngxVSync = \"0\"\n"
                        "uiScale = \"1.1\"\n");
}

TEST_F(CvarStartup, PluginSavesASecondLaterAndAtExit) {
    platform::App app;
    app.add_plugins(CvarPlugin{0});
    app.update();
    auto& store = app.world().resource_mut<CvarStore>();
    cvar_set(store, "farclip", "500", false);
    app.update();
    EXPECT_FALSE(fs::exists(home.path() / "config.toml"));  // not a second yet
    *store.last_change -= std::chrono::seconds(1);
    app.update();
    EXPECT_EQ(local_config_read_key("farclip"), "500");
    EXPECT_FALSE(store.dirty);

    cvar_set(store, "farclip", "510", false);
    platform::write_message(app.world(), platform::AppExit::success());
    app.update();
    EXPECT_FALSE(store.dirty);
    EXPECT_EQ(local_config_read_key("farclip"), "510");
}

}  // namespace
}  // namespace korvath::app::cvars

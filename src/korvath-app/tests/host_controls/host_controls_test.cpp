#include <filesystem>

#include <gtest/gtest.h>

#include "cvars/cvar_defaults.hpp"
#include "host_controls/binding_keys.hpp"
#include "host_controls/host_cvars.hpp"
#include "host_controls/host_files.hpp"
#include "host_controls/host_saved.hpp"
#include "korvath/platform/ecs.hpp"
#include "korvath/testing/temp_dir.hpp"
#include "local_state/state_env.hpp"

namespace korvath::app::host_controls {
namespace {

namespace fs = std::filesystem;
using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;
using platform::MouseButton;

TEST(HostCvars, ReadRegisterAndApply) {
    platform::World world;
    EXPECT_EQ(host_cvar_get(world, "farclip"), std::nullopt);
    host_cvar_apply(world, "farclip", "500");  // no store: nothing

    auto store = cvars::cvar_store_new(0);
    store.file_values = {{"HUDCLOCK", "0"}};
    world.insert_resource(std::move(store));
    std::vector<cvars::CvarChanged> seen;
    platform::add_observer(world,
                           [&](platform::On<cvars::CvarChanged> ev) { seen.push_back(*ev); });

    host_cvar_register(world, "hudClock", "1");
    host_cvar_register(world, "hudClock", "5");
    EXPECT_EQ(host_cvar_get(world, "HUDCLOCK"), "0");
    EXPECT_EQ(host_cvar_default(world, "hudclock"), "1");

    host_cvar_apply(world, "farclip", "far");
    EXPECT_TRUE(seen.empty());
    host_cvar_apply(world, "gxVSync", "0");  // staged, then applied as a graphics value
    host_cvar_apply(world, "farclip", "400");
    EXPECT_EQ(seen,
              (std::vector<cvars::CvarChanged>{{"gxVSync", "1", "0"}, {"farclip", "350", "400"}}));
    EXPECT_EQ(host_cvar_get(world, "nothing"), std::nullopt);
}

TEST(HostFiles, StepRunsOncePerStateFolder) {
    TempDir home;
    local_state::testing::StateEnv env(home.path().c_str());
    EXPECT_TRUE(host_step_once("buff-durations-on"));
    EXPECT_FALSE(host_step_once("buff-durations-on"));
    EXPECT_TRUE(fs::exists(home.path() / "once-buff-durations-on"));
    EXPECT_FALSE(host_step_once("../escape"));
    EXPECT_EQ(host_addons_folder(), home.path() / "AddOns");

    home.write("cache/names.tsv", "x");
    host_clear_cache_files({"names", "absent"});
    EXPECT_FALSE(fs::exists(home.path() / "cache/names.tsv"));

    ScopedEnv capture("ZAT_CAPTURE", "1");
    EXPECT_FALSE(host_step_once("another"));
    EXPECT_EQ(host_addons_folder(), std::nullopt);
}

// Runs chunks by recording them; a chunk holding "error" fails.
struct ChunkVm : ui_saved::SavedVariablesVm {
    std::vector<std::string> ran;
    std::vector<std::string> saved_variable_names() override { return {}; }
    std::string serialize_globals(const std::vector<std::string>&,
                                  std::vector<std::string>&) override {
        return {};
    }
    std::optional<std::string> exec_text(std::string_view text) override {
        ran.emplace_back(text);
        if (text.find("error") != std::string_view::npos) return "boom";
        return std::nullopt;
    }
    std::optional<std::string> set_carried_global(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    bool file_failed(const fs::path&) override { return false; }
    void mark_failed(const fs::path&) override {}
    void fire_variables_loaded() override {}
};

TEST(HostSaved, LiveSetRunsOnlyPlainAssignments) {
    ChunkVm vm;
    EXPECT_FALSE(saved_variable_set_live(nullptr, "Foo", "1"));
    EXPECT_TRUE(saved_variable_set_live(&vm, "SHOW_BUFF_DURATIONS", "\"1\""));
    EXPECT_FALSE(saved_variable_set_live(&vm, "os.exit()  --", "1"));
    EXPECT_FALSE(saved_variable_set_live(&vm, "Foo", "error()"));
    EXPECT_EQ(vm.ran, (std::vector<std::string>{"SHOW_BUFF_DURATIONS = \"1\"", "Foo = error()"}));
}

TEST(BindingKeys, MouseKeyNames) {
    struct Case {
        MouseButton button;
        uint16_t number;
        WheelDirection wheel;
        bool alt, ctrl, shift;
        std::optional<std::string> name;
    };
    for (const Case& c : {
             Case{MouseButton::Back, 0, WheelDirection::None, false, true, true,
                  "CTRL-SHIFT-BUTTON5"},
             Case{MouseButton::Left, 0, WheelDirection::None, false, false, false, std::nullopt},
             Case{MouseButton::Right, 0, WheelDirection::None, true, false, false, std::nullopt},
             Case{MouseButton::Middle, 0, WheelDirection::None, true, true, true,
                  "ALT-CTRL-SHIFT-BUTTON3"},
             Case{MouseButton::Forward, 0, WheelDirection::None, false, false, false, "BUTTON4"},
             Case{MouseButton::Other, 5, WheelDirection::None, false, false, false, "BUTTON6"},
             Case{MouseButton::Other, 19, WheelDirection::None, false, false, false, "BUTTON20"},
             Case{MouseButton::Other, 20, WheelDirection::None, false, false, false, std::nullopt},
             Case{MouseButton::Other, 4, WheelDirection::None, false, false, false, std::nullopt},
             Case{MouseButton::Left, 0, WheelDirection::Down, false, true, false,
                  "CTRL-MOUSEWHEELDOWN"},
         })
        EXPECT_EQ(host_mouse_binding_key(c.button, c.number, c.wheel, c.alt, c.ctrl, c.shift),
                  c.name)
            << c.name.value_or("none");
}

TEST(BindingKeys, ColourCodesAreStripped) {
    for (auto [in, out] :
         std::initializer_list<std::pair<const char*, const char*>>{{"|cff00ff00Word|r", "Word"},
                                                                    {"a|b", "a|b"},
                                                                    {" |CFF112233x|R y |", "x y |"},
                                                                    {"|c12", ""},
                                                                    {"|", "|"}})
        EXPECT_EQ(strip_color_codes(in), out) << in;
}

}  // namespace
}  // namespace korvath::app::host_controls

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "korvath/testing/temp_dir.hpp"
#include "window_config/background_run.hpp"
#include "window_config/primary_window.hpp"

extern char** environ;

namespace korvath::app::window_config {
namespace {

using korvath::testing::ScopedEnv;
using platform::PresentMode;
using platform::WindowMode;

// Clears every ZAT_ variable for the test, then sets the given ones; all restored after.
class ZatEnv {
public:
    explicit ZatEnv(std::vector<std::pair<const char*, const char*>> vars) {
        std::vector<std::string> names;
        for (char** e = environ; *e; ++e) {
            std::string entry = *e;
            if (entry.starts_with("ZAT_")) names.push_back(entry.substr(0, entry.find('=')));
        }
        for (const auto& n : names)
            guards_.push_back(std::make_unique<ScopedEnv>(n.c_str(), nullptr));
        for (auto [name, value] : vars)
            guards_.push_back(std::make_unique<ScopedEnv>(name, value));
    }
    ~ZatEnv() {
        while (!guards_.empty()) guards_.pop_back();  // the latest guard restores first
    }

private:
    std::vector<std::unique_ptr<ScopedEnv>> guards_;
};

TEST(WindowSizeParse, TwoSidesJoinedByXWithinBounds) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
    };
    const Case cases[] = {
        {"800x600", WindowSize{800, 600}},  {"+800x+600", WindowSize{800, 600}},
        {"16384x1", WindowSize{16384, 1}},  {"0x0", std::nullopt},
        {"800x0", std::nullopt},            {"16385x600", std::nullopt},
        {"99999x-3", std::nullopt},         {"800", std::nullopt},
        {"", std::nullopt},                 {"x", std::nullopt},
        {"800x600x2", std::nullopt},        {" 800x600", std::nullopt},
        {"800X600", std::nullopt},          {"4294967296x600", std::nullopt},
        {"\xff\xfex600", std::nullopt},     {"++800x600", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(window_size_parse(c.text), c.size) << c.text;
}

TEST(BackgroundRun, BgSwitchOrAnInstrumentationPrefix) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        bool background, small;
    };
    const Case cases[] = {
        {{}, false, false},
        {{{"ZAT_BG", ""}}, true, false},
        {{{"ZAT_BG", "0"}, {"ZAT_UNATTENDED", "1"}}, false, false},
        {{{"ZAT_BG", "\xff"}}, false, false},  // not text: absent
        {{{"ZAT_UNATTENDED", "0"}}, true, true},
        {{{"ZAT_RIG", ""}, {"ZAT_FPS_LOG", "1"}}, true, true},
        {{{"ZAT_RIG", "1"}, {"ZAT_CAPTURE", "x"}}, true, false},  // one not measuring
        {{{"ZAT_LIVE_FPS", "1"}}, true, true},
        {{{"ZAT_LIVE_X", "1"}}, true, false},
        {{{"ZAT_WORLDVIEW_CHECK", "1"}}, true, true},
        {{{"ZAT_BG", "1"}}, true, false},  // the switch alone never makes it small
        {{{"ZAT_OTHER", "1"}}, false, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ZatEnv env(cases[i].env);
        EXPECT_EQ(background_run(), cases[i].background) << i;
        EXPECT_EQ(small_window_run(), cases[i].small) << i;
    }
}

TEST(ClientWindow, ModeFromTheEnvironmentOrTheSavedSettings) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        std::optional<double> gx_window, gx_maximize;
        WindowMode mode;
    };
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt, WindowMode::BorderlessFullscreen},
        {{}, 1.0, std::nullopt, WindowMode::Windowed},
        {{}, 1.0, 0.0, WindowMode::Windowed},
        {{}, 1.0, 1.0, WindowMode::BorderlessFullscreen},
        {{}, 0.0, std::nullopt, WindowMode::BorderlessFullscreen},
        {{{"ZAT_WIN", "800"}}, std::nullopt, std::nullopt, WindowMode::Windowed},
        {{{"ZAT_CAPTURE_UI", ""}}, 1.0, 1.0, WindowMode::Windowed},
        {{{"ZAT_BG", "1"}}, std::nullopt, std::nullopt, WindowMode::Windowed},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ZatEnv env(cases[i].env);
        auto window = client_window({cases[i].gx_window, cases[i].gx_maximize, std::nullopt});
        EXPECT_EQ(window.mode, cases[i].mode) << i;
        EXPECT_EQ(window.title, "korvath");
    }
}

TEST(ClientWindow, SizeScaleAndPresentMode) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> env;
        std::optional<WindowSize> saved;
        WindowSize size;
        std::optional<float> scale;
        PresentMode present;
        bool focused;
    };
    const Case cases[] = {
        {{}, std::nullopt, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
        {{}, WindowSize{1024, 768}, {1024, 768}, std::nullopt, PresentMode::Fifo, true},
        {{}, WindowSize{0, 768}, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
        {{{"ZAT_UNATTENDED", "1"}}, WindowSize{1024, 768}, {640, 360}, std::nullopt,
         PresentMode::Fifo, false},
        {{{"ZAT_UNATTENDED", "1"}, {"ZAT_WIN", "800x600"}}, WindowSize{1024, 768}, {800, 600},
         std::nullopt, PresentMode::Fifo, false},
        {{{"ZAT_WIN", "0x0"}}, std::nullopt, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
        {{{"ZAT_DPI", "1.5"}, {"ZAT_NOVSYNC", "1"}}, std::nullopt, {1600, 900}, 1.5f,
         PresentMode::AutoNoVsync, true},
        {{{"ZAT_DPI", "0"}, {"ZAT_NOVSYNC", "yes"}}, std::nullopt, {1600, 900}, std::nullopt,
         PresentMode::Fifo, true},
        {{{"ZAT_DPI", "-2"}}, std::nullopt, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
        {{{"ZAT_DPI", "inf"}}, std::nullopt, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
        {{{"ZAT_DPI", "abc"}}, std::nullopt, {1600, 900}, std::nullopt, PresentMode::Fifo, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ZatEnv env(cases[i].env);
        auto window = client_window({std::nullopt, std::nullopt, cases[i].saved});
        EXPECT_EQ(window.resolution.physical_width, cases[i].size.width) << i;
        EXPECT_EQ(window.resolution.physical_height, cases[i].size.height) << i;
        EXPECT_EQ(window.resolution.scale_factor, 1.0f) << i;
        EXPECT_EQ(window.resolution.scale_factor_override, cases[i].scale) << i;
        EXPECT_EQ(window.present_mode, cases[i].present) << i;
        EXPECT_EQ(window.focused, cases[i].focused) << i;
    }
}

}  // namespace
}  // namespace korvath::app::window_config

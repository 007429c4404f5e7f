#pragma once
// Instrumented runs (probes, censuses, captures, unattended runs) open their window in the
// background: unfocused, and for measuring runs small. Both answers read the environment
// afresh on each call.

#include <string>

#include "korvath/platform/plugin.hpp"

namespace korvath::app::window_config {

// ZAT_BG set: yes unless it is exactly "0". Otherwise: yes when any variable's name begins
// with an instrumentation prefix.
bool background_run();
// A background run whose instrumentation switches are all of the measuring kinds (at least
// one present): its window is 640 x 360.
bool small_window_run();
// ZAT_WIN, ZAT_CAPTURE or ZAT_CAPTURE_UI present, else background_run(): the window stays
// windowed and the window-mode settings are not read.
bool force_windowed_by_env();

// Logs once, at build, that an instrumented run keeps its window in the background.
struct BgWinPlugin : platform::Plugin {
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_world::bgwin::BgWinPlugin"; }
};

}  // namespace korvath::app::window_config

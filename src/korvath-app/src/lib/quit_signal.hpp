#pragma once
// A headless client has no window to close: SIGTERM and SIGINT end it through AppExit.

#include <string>

#include "korvath/platform/plugin.hpp"

namespace korvath::app::lib {

// Installs the two signal handlers (they only raise a flag) and a First system that turns a
// raised flag into AppExit::success().
struct QuitSignalPlugin : platform::Plugin {
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::lib::QuitSignalPlugin"; }
};

// The flag the handlers raise; cleared by the system that acts on it. Exposed for tests.
void quit_signal_raise();
bool quit_signal_take();

}  // namespace korvath::app::lib

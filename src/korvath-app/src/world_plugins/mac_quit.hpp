#pragma once
// The desktop's quit menu hook. On this platform its start-up system has nothing to do.

#include <string>

#include "korvath/platform/plugin.hpp"

namespace korvath::app::world_plugins {

void mac_quit_setup();

struct MacQuitPlugin : platform::Plugin {
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_world::mac_quit::MacQuitPlugin"; }
};

}  // namespace korvath::app::world_plugins

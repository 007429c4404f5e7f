#include "world_plugins/mac_quit.hpp"

#include "korvath/platform/app.hpp"

namespace korvath::app::world_plugins {

void mac_quit_setup() {}

void MacQuitPlugin::build(platform::App& app) {
    app.add_systems(platform::Startup{}, platform::system<mac_quit_setup>());
}

}  // namespace korvath::app::world_plugins

#pragma once
// The client's own game modules as one plugin group, in the order their builds run. Modules
// join the list as they are built; the order of those present is the group's fixed order.

#include "client_state/client_state.hpp"
#include "korvath/platform/app.hpp"

namespace korvath::app::game_plugins {

struct GamePlugins {
    // A capture run starts no network thread; the network plugin takes this when it joins.
    bool spawn_net_threads = true;
    client_state::ClientState initial = client_state::ClientState::Login;

    platform::PluginGroupBuilder build();
};

GamePlugins game_plugins(bool spawn_net_threads, client_state::ClientState initial);

}  // namespace korvath::app::game_plugins

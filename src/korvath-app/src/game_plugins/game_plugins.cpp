#include "game_plugins/game_plugins.hpp"

namespace korvath::app::game_plugins {

platform::PluginGroupBuilder GamePlugins::build() {
    platform::PluginGroupBuilder group("korvath_app::game_plugins::GamePlugins");
    group.add(client_state::ClientStatePlugin{initial});
    return group;
}

GamePlugins game_plugins(bool spawn_net_threads, client_state::ClientState initial) {
    return GamePlugins{spawn_net_threads, initial};
}

}  // namespace korvath::app::game_plugins

#include "game_plugins/game_plugins.hpp"

#include "console/cvar_commands.hpp"
#include "cvars/cvar_plugin.hpp"
#include "glue_session/glue_session_plugin.hpp"
#include "net/net_plugin.hpp"

namespace korvath::app::game_plugins {

// The client's modules in their fixed order; a module joins at its place when it is built.
platform::PluginGroupBuilder GamePlugins::build() {
    platform::PluginGroupBuilder group("korvath_app::game_plugins::GamePlugins");
    group.add(net::NetPlugin{spawn_net_threads})
        .add(client_state::ClientStatePlugin{initial})
        .add(glue_session::GlueSessionPlugin{})
        .add(cvars::CvarPlugin{})
        .add(console::ConsolePlugin{});
    return group;
}

GamePlugins game_plugins(bool spawn_net_threads, client_state::ClientState initial) {
    return GamePlugins{spawn_net_threads, initial};
}

}  // namespace korvath::app::game_plugins

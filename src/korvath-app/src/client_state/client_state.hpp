#pragma once
// The client's top-level mode and the plugin that registers it: the state with its initial
// value, the in-world system set and the system that keeps WorldActive in step.

#include <cstdint>
#include <string>

#include "korvath/platform/plugin.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/state.hpp"
#include "world_plugins/world_active.hpp"

namespace korvath::app::client_state {

enum class ClientState : std::uint8_t {
    Login = 0,       // the log-in and realm screens
    CharSelect = 1,  // character selection and creation
    InWorld = 2,     // a world session runs and the player is in the world
};

// The name of a value ("Login", "CharSelect", "InWorld").
const char* client_state_name(ClientState state);

// Systems of Update placed here run only while the client is in the world.
struct InWorldGated {};

struct ClientStatePlugin : platform::Plugin {
    ClientState initial = ClientState::Login;

    ClientStatePlugin() = default;
    explicit ClientStatePlugin(ClientState start) : initial(start) {}
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::client_state::ClientStatePlugin"; }
};

// Update, before the Net phase: WorldActive is true in the world, else the menu backdrop's
// world flag; written only when it differs.
void world_active_sync(platform::Res<platform::State<ClientState>> state,
                       platform::ResMut<world_plugins::WorldActive> active);

}  // namespace korvath::app::client_state

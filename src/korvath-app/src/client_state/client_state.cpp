#include "client_state/client_state.hpp"

#include <optional>

#include "client_state/menu_backdrop.hpp"
#include "frame_phase.hpp"
#include "korvath/core/log.hpp"
#include "korvath/platform/app.hpp"

namespace korvath::app::client_state {

namespace {

auto& log() {
    static auto& l = korvath::log::logger("korvath_app::client_state");
    return l;
}

bool in_world(std::optional<platform::Res<platform::State<ClientState>>> state) {
    return state && (*state)->get() == ClientState::InWorld;
}

template <ClientState S>
void log_entered() {
    log().info("client state: entered {}", client_state_name(S));
}

template <ClientState... S>
void add_entry_logs(platform::App& app) {
    (app.add_systems(platform::OnEnter{S}, platform::system<log_entered<S>>()), ...);
}

}  // namespace

const char* client_state_name(ClientState state) {
    switch (state) {
        case ClientState::Login: return "Login";
        case ClientState::CharSelect: return "CharSelect";
        case ClientState::InWorld: return "InWorld";
    }
    return "?";
}

void world_active_sync(platform::Res<platform::State<ClientState>> state,
                       platform::ResMut<world_plugins::WorldActive> active) {
    const bool wanted = state->get() == ClientState::InWorld || backdrop_wants_world();
    active.set_if_neq(world_plugins::WorldActive{wanted});
}

void ClientStatePlugin::build(platform::App& app) {
    app.insert_state(initial);
    app.configure_sets(platform::Update{}, platform::set(InWorldGated{}).run_if(in_world));
    app.insert_resource_if_absent(world_plugins::WorldActive{});
    app.add_systems(platform::Update{},
                    platform::system<world_active_sync>().before(FramePhase::Net));
    add_entry_logs<ClientState::Login, ClientState::CharSelect, ClientState::InWorld>(app);
}

}  // namespace korvath::app::client_state

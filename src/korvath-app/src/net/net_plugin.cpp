#include "net/net_plugin.hpp"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "frame_phase.hpp"
#include "items/item_query_cache.hpp"
#include "korvath/platform/app.hpp"
#include "lib/env_switch.hpp"
#include "lib/run_mode.hpp"
#include "net/apply/apply_session_events.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/command_bridge.hpp"
#include "net/io/net_client.hpp"
#include "net/objects/create_spline_switch.hpp"
#include "net/objects/self_player.hpp"
#include "net/session/session_state.hpp"
#include "records/record_answers.hpp"

namespace korvath::app::net {

void item_cache_reset(platform::MessageReader<session::WorldSessionStarted> started,
                      platform::ResMut<items::ItemQueryCache> cache) {
    if (started.is_empty()) return;
    started.clear();
    cache->records.clear_known();
}

void NetPlugin::build(platform::App& app) {
    using platform::system;
    app.add_systems(platform::Update{},
                    system<item_cache_reset>()
                        .in_set(FramePhase::Net)
                        .after(&apply::apply_session_events));
    auto handles = io::net_client_create(spawn_net_threads, lib::env_present("ZAT_REFUSE_LOGIN"));
    if (!spawn_net_threads) app.insert_resource(NetOffline{});
    apply::register_replication_handlers(app);
    records::register_record_handlers(app);
    // The environment switches the session and object handlers follow.
    const char* create_spline = std::getenv("ZAT_CREATE_SPLINE");
    app.insert_resource(objects::CreateSplineSwitch{objects::create_spline_enabled(
        create_spline ? std::optional<std::string_view>(create_spline) : std::nullopt)});
    app.insert_resource(session::DriverlessSwitch{lib::run_is_driverless()});
    app.insert_resource(std::move(handles.events));
    app.insert_resource(outgoing_through(handles.client));
    app.insert_resource(std::move(handles.client));
    app.insert_resource(std::move(handles.glue));
    app.insert_resource(std::move(handles.glue_control));
    app.insert_resource(std::move(handles.logins));
    app.insert_resource(std::move(handles.login_generation));
    app.insert_resource(std::move(handles.shared));
    app.add_systems(platform::Update{},
                    platform::group(system<apply::apply_session_events>(),
                                    system<objects::self_player_tag>(),
                                    system<objects::active_mover_announce>())
                        .in_set(FramePhase::Net));
}

}  // namespace korvath::app::net

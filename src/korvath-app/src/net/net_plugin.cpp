#include "net/net_plugin.hpp"

#include "frame_phase.hpp"
#include "items/item_query_cache.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/core/channel.hpp"
#include "net/apply/apply_session_events.hpp"
#include "net/io/event_inbox.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/objects/self_player.hpp"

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
    if (!spawn_net_threads) app.insert_resource(NetOffline{});
    // The session-event channel; its far end belongs to the network reader thread.
    if (!app.world().contains_resource<NetEventInbox>())
        app.insert_resource(NetEventInbox{core::channel<protocol::SessionEvent>().second});
    apply::register_replication_handlers(app);
    app.add_systems(platform::Update{},
                    platform::group(system<apply::apply_session_events>(),
                                    system<objects::self_player_tag>(),
                                    system<objects::active_mover_announce>())
                        .in_set(FramePhase::Net));
}

}  // namespace korvath::app::net

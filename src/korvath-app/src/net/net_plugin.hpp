#pragma once
// The network plugin: the network client's handles in the world, the handler registrations of
// the session, object and name modules, the session resources and the Net-phase systems that
// apply server events and follow them.

#include <string>

#include "korvath/platform/message.hpp"
#include "korvath/platform/plugin.hpp"
#include "korvath/platform/system_param.hpp"
#include "net/session/messages.hpp"

namespace korvath::app::items {
struct ItemQueryCache;
}

namespace korvath::app::net {

// Present when the client started no network thread (a capture run).
struct NetOffline {};

struct NetPlugin : platform::Plugin {
    bool spawn_net_threads = true;

    NetPlugin() = default;
    explicit NetPlugin(bool spawn) : spawn_net_threads(spawn) {}
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::net::NetPlugin"; }
};

// After the apply step: a new world session empties the known item records.
void item_cache_reset(platform::MessageReader<session::WorldSessionStarted> started,
                      platform::ResMut<items::ItemQueryCache> cache);

}  // namespace korvath::app::net

#pragma once
// The name responses: players by GUID, pets by pet number, creature records by entry.

#include "korvath/platform/app.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/protocol/events.hpp"
#include "names/name_cache.hpp"
#include "net/objects/components.hpp"
#include "net/session/messages.hpp"

namespace korvath::app::names::net {

using app::net::session::NameResolved;

struct NameParams {
    platform::ResMut<NameCache> names;
    platform::Query<const app::net::objects::Guid, const app::net::objects::ObjectStore> objects;
    platform::MessageWriter<NameResolved> resolved;

    static constexpr auto fields() {
        return std::tuple{platform::param_field("names", &NameParams::names),
                          platform::param_field("objects", &NameParams::objects),
                          platform::param_field("resolved", &NameParams::resolved)};
    }
};

void on_player_name(platform::In<protocol::SessionEvent> event, NameParams p);
void on_pet_name(platform::In<protocol::SessionEvent> event, NameParams p);
void on_creature_name(platform::In<protocol::SessionEvent> event, NameParams p);
void on_invalidate_player(platform::In<protocol::SessionEvent> event, platform::ResMut<NameCache> names);

// Registers `NameResolved`, then the four handlers under kinds 62, 63, 64 and 174.
void register_name_handlers(platform::App& app);

}  // namespace korvath::app::names::net

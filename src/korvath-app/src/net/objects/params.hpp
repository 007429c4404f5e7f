#pragma once
// The one parameter set every object handler takes besides its event, so that the object
// handlers never run side by side and each sees what the previous one did.

#include <optional>

#include "korvath/platform/commands.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/system.hpp"
#include "korvath/platform/system_param.hpp"
#include "items/item_query_cache.hpp"
#include "names/name_cache.hpp"
#include "net/apply/outgoing.hpp"
#include "net/objects/components.hpp"
#include "net/objects/create_spline_switch.hpp"
#include "net/objects/go_templates.hpp"
#include "net/objects/resources.hpp"

namespace korvath::app::net::objects {

struct ObjectsParams {
    platform::Commands commands;
    std::optional<platform::Res<apply::OutgoingCommands>> net;
    platform::ResMut<GuidEntityMap> index;
    platform::Res<SelfGuid> self_guid;
    platform::Query<Transform> transforms;
    platform::Query<ObjectStore> stores;
    platform::Query<const DespawnAnimAnnounced> despawn_anims;
    platform::Query<const SelfPlayer> self_players;  // never moved by foreign movement
    platform::Query<UnitSpeeds> speeds;
    platform::Query<UnitMoveModes> move_modes;
    platform::Query<TransportRider> riders;
    platform::Query<Countdowns> countdowns;
    platform::ResMut<OwnCorpse> own_corpse;
    platform::ResMut<OwnItemFeed> own_items;
    platform::ResMut<ForceSpeedAcks> force_speed_acks;
    platform::ResMut<SelfMoveQueue> self_moves;
    platform::Res<names::NameCache> names;
    platform::ResMut<GoTemplateCache> go_templates;
    platform::ResMut<GoCustomAnims> go_anims;
    platform::ResMut<items::ItemQueryCache> item_records;
    platform::Res<CreateSplineSwitch> create_spline;

    static constexpr auto fields() {
        using P = ObjectsParams;
        return std::tuple{platform::param_field("commands", &P::commands),
                          platform::param_field("net", &P::net),
                          platform::param_field("index", &P::index),
                          platform::param_field("self_guid", &P::self_guid),
                          platform::param_field("transforms", &P::transforms),
                          platform::param_field("stores", &P::stores),
                          platform::param_field("despawn_anims", &P::despawn_anims),
                          platform::param_field("self_players", &P::self_players),
                          platform::param_field("speeds", &P::speeds),
                          platform::param_field("move_modes", &P::move_modes),
                          platform::param_field("riders", &P::riders),
                          platform::param_field("countdowns", &P::countdowns),
                          platform::param_field("own_corpse", &P::own_corpse),
                          platform::param_field("own_items", &P::own_items),
                          platform::param_field("force_speed_acks", &P::force_speed_acks),
                          platform::param_field("self_moves", &P::self_moves),
                          platform::param_field("names", &P::names),
                          platform::param_field("go_templates", &P::go_templates),
                          platform::param_field("go_anims", &P::go_anims),
                          platform::param_field("item_records", &P::item_records),
                          platform::param_field("create_spline", &P::create_spline)};
    }

    const apply::OutgoingCommands* outgoing() const { return net ? &**net : nullptr; }
};

}  // namespace korvath::app::net::objects

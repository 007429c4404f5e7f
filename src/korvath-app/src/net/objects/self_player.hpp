#pragma once
// The own character's entity: tagged `SelfPlayer` while it carries `SelfGuid`, and announced to
// the server as the active mover each time it becomes the self player.

#include <optional>

#include "korvath/platform/commands.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/system_param.hpp"
#include "net/apply/outgoing.hpp"
#include "net/objects/components.hpp"
#include "net/objects/resources.hpp"

namespace korvath::app::net::objects {

// Inserts `SelfPlayer` on the entities whose `Guid` is `SelfGuid` and takes it from any other.
void self_player_tag(platform::Commands commands, platform::Res<SelfGuid> self_guid,
                     platform::Query<platform::Entity, const Guid, platform::Without<SelfPlayer>> untagged,
                     platform::Query<platform::Entity, const Guid, platform::With<SelfPlayer>> tagged);

// For every entity that became the self player since the last run: the set-active-mover command.
void active_mover_announce(platform::Query<const Guid, platform::Added<SelfPlayer>> added,
                           std::optional<platform::Res<apply::OutgoingCommands>> net,
                           platform::ResMut<ActiveMoverAnnouncements> announced);

}  // namespace korvath::app::net::objects

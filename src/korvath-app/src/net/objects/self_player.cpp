#include "net/objects/self_player.hpp"

namespace korvath::app::net::objects {

void self_player_tag(platform::Commands commands, platform::Res<SelfGuid> self_guid,
                     platform::Query<platform::Entity, const Guid, platform::Without<SelfPlayer>> untagged,
                     platform::Query<platform::Entity, const Guid, platform::With<SelfPlayer>> tagged) {
    const auto self = self_guid->guid;
    for (auto [entity, guid] : tagged)
        if (guid.value != self) commands.entity(entity).remove<SelfPlayer>();
    if (!self) return;
    for (auto [entity, guid] : untagged)
        if (guid.value == *self) commands.entity(entity).insert(SelfPlayer{});
}

void active_mover_announce(platform::Query<const Guid, platform::Added<SelfPlayer>> added,
                           std::optional<platform::Res<apply::OutgoingCommands>> net,
                           platform::ResMut<ActiveMoverAnnouncements> announced) {
    for (const Guid& guid : added) {
        apply::outgoing_send(net ? &**net : nullptr, apply::SetActiveMover{guid.value});
        queue_push(announced->sent, std::pair{announced->next_sequence++, guid.value});
    }
}

}  // namespace korvath::app::net::objects

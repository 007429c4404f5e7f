#include "net/session/transfers.hpp"

#include "net/session/session_log.hpp"
#include "net/objects/resources.hpp"
#include "net/session/messages.hpp"
#include "net/session/session_state.hpp"
#include "net/session/world_teardown.hpp"

namespace korvath::app::net::session {

namespace {

bool is_self(platform::World& world, protocol::Guid guid) {
    return world.resource<objects::SelfGuid>().guid == guid;
}

}  // namespace

void on_transfer(platform::In<protocol::SessionEvent> event, platform::World& world) {
    auto& pending = world.resource_mut<PendingTransfer>().transfer;
    if (auto* announced = event->get_if<protocol::TransferPendingEvent>()) {
        std::optional<uint32_t> transport;
        if (announced->has_transport) transport = announced->transport_entry;
        if (transport)
            session_log().info("net: transfer pending → map {} riding transport {}", announced->map, *transport);
        else
            session_log().info("net: transfer pending → map {}", announced->map);
        pending = TransferAnnounced{transport, announced->map};
    } else if (auto* aborted = event->get_if<protocol::TransferAborted>()) {
        session_log().warn("net: transfer aborted (reason {})", aborted->reason);
        pending.reset();
    }
}

void on_worldport(platform::In<protocol::SessionEvent> event, platform::World& world) {
    auto* arrival = event->get_if<protocol::WorldportEvent>();
    if (!arrival) return;
    tear_down_objects(world, std::nullopt);
    auto announced = std::exchange(world.resource_mut<PendingTransfer>().transfer, std::nullopt);
    if (announced && announced->map != arrival->map)
        session_log().warn("worldport: NEW_WORLD map {0} ≠ announced transfer map {1} — using {0}", arrival->map,
                           announced->map);
    session_write(world, Worldported{announced ? announced->transport : std::nullopt, arrival->map, arrival->position,
                             arrival->orientation, arrival->new_world});
}

void on_mover_edge(platform::In<protocol::SessionEvent> event, platform::World& world) {
    if (auto* teleport = event->get_if<protocol::MoveTeleportAck>()) {
        if (is_self(world, teleport->guid)) session_write(world, Relayed<protocol::MoveTeleportAck>{*teleport});
    } else if (auto* knock = event->get_if<protocol::MoveKnockBack>()) {
        if (is_self(world, knock->guid)) session_write(world, Relayed<protocol::MoveKnockBack>{*knock});
    } else if (auto* control = event->get_if<protocol::ClientControlUpdate>()) {
        session_write(world, Relayed<protocol::ClientControlUpdate>{*control});
    }
}

}  // namespace korvath::app::net::session

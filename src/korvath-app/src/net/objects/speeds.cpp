#include "net/objects/speeds.hpp"

#include <cmath>

#include "korvath/core/log.hpp"

namespace korvath::app::net::objects {

bool unit_speed_write(ObjectsParams& p, protocol::Guid guid, protocol::SpeedKind kind, float speed) {
    auto entity = p.index->find(guid);
    if (!entity) return false;
    auto speeds = p.speeds.get(*entity);
    if (!speeds) return false;
    if (!std::isfinite(speed)) {
        log::logger("korvath_app::net::objects")
            .debug("net: {} speed {} for {:#x} is not finite — speed kept", protocol::speed_kind_name(kind), speed, guid);
        return false;
    }
    auto slot = static_cast<size_t>(kind);
    (*speeds)->speeds[slot < 6 ? slot : 0] = speed;
    return true;
}

void on_speed(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto& log = log::logger("korvath_app::net::objects");
    if (auto* change = event->get_if<protocol::SetSpeedEvent>()) {
        if (!unit_speed_write(p, change->guid, change->kind, change->speed))
            log.debug("net: {} speed change for untracked mover {:#x} — nothing to write",
                      protocol::speed_kind_name(change->kind), change->guid);
        return;
    }
    auto* forced = event->get_if<protocol::ForceSpeedChange>();
    if (!forced) return;
    bool written = unit_speed_write(p, forced->guid, forced->kind, forced->speed);
    auto name = protocol::speed_kind_name(forced->kind);
    if (p.self_guid->guid != forced->guid) {
        log.debug("net: force speed change for foreign mover {:#x} — applied {}, no ack", forced->guid, written);
        return;
    }
    log.debug("net: force {} speed change -> {} yd/s (counter {})", name, forced->speed, forced->move_counter);
    if (!written)
        log.warn("net: force {} speed change for OUR mover {:#x} landed nowhere (no live speed set) — we still ack, "
                 "so the server and we now disagree",
                 name, forced->guid);
    auto& acks = *p.force_speed_acks;
    queue_push(acks.acks, ForceSpeedAck{acks.count++, forced->guid, forced->move_counter, forced->speed, forced->kind});
}

}  // namespace korvath::app::net::objects

#include "net/objects/removal.hpp"

#include <algorithm>

#include "korvath/protocol/messages/field_accessors.hpp"
#include "net/objects/field_indices.hpp"

namespace korvath::app::net::objects {

namespace {

constexpr uint64_t kItemGuidHigh = 0x4000;

// An own item leaving: the item modules hear of it through the own-item feed.
void note_own_item(ObjectsParams& p, protocol::Guid guid) {
    auto entity = p.index->find(guid);
    if (!entity || !p.self_guid->guid) return;
    auto store = p.stores.get(*entity);
    if (!store) return;
    const auto& fields = store->get().fields;
    uint8_t type = protocol::fields_object_type_from_count(fields);
    if (type != fields::kItemType && type != fields::kContainerType) return;
    if (protocol::fields_u64(fields, fields::kItemOwner) != p.self_guid->guid) return;
    auto& feed = *p.own_items;
    queue_push(feed.records,
               OwnItemRecord{0, protocol::fields_zero(fields, fields::kObjectEntry), guid, feed.next_sequence++});
}

void leave(ObjectsParams& p, platform::Entity entity) {
    auto cmd = p.commands.entity(entity);
    cmd.remove<Guid>();
    cmd.insert(DespawnFade{});
}

}  // namespace

void on_objects_removed(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* gone = event->get_if<protocol::ObjectsOutOfRangeEvent>();
    if (!gone) return;
    auto& guids = gone->guids;
    if (auto self = p.self_guid->guid) std::erase(guids, *self);
    for (auto guid : guids) note_own_item(p, guid);
    for (auto guid : guids) {
        auto it = p.index->entities.find(guid);
        if (it == p.index->entities.end()) continue;
        platform::Entity entity = it->second;
        p.index->entities.erase(it);
        leave(p, entity);
    }
}

void on_object_destroyed(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    auto* destroyed = event->get_if<protocol::DestroyObject>();
    if (!destroyed) return;
    const protocol::Guid guid = destroyed->guid;
    auto& corpse = *p.own_corpse;
    if (corpse.guid == guid) corpse.guid.reset();
    note_own_item(p, guid);
    auto it = p.index->entities.find(guid);
    if (it == p.index->entities.end()) return;
    platform::Entity entity = it->second;
    p.index->entities.erase(it);
    if ((guid >> 48) == kItemGuidHigh) {
        p.commands.entity(entity).despawn();
    } else if (p.despawn_anims.contains(entity)) {
        p.commands.entity(entity).insert(PendingDestroy{});
    } else {
        leave(p, entity);
    }
}

}  // namespace korvath::app::net::objects

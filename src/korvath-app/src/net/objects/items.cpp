#include "net/objects/items.hpp"

#include <chrono>

#include "items/countdowns.hpp"
#include "korvath/core/log.hpp"
#include "net/objects/field_indices.hpp"
#include "net/objects/values.hpp"

namespace korvath::app::net::objects {

namespace {

constexpr uint8_t kOwnItemCached = 1;
constexpr uint8_t kOwnItemTemplateArrived = 10;

spdlog::logger& objects_log() { return log::logger("korvath_app::net::objects"); }

void push_own_item(ObjectsParams& p, uint8_t kind, uint32_t entry, protocol::Guid item) {
    auto& feed = *p.own_items;
    queue_push(feed.records, OwnItemRecord{kind, entry, item, feed.next_sequence++});
}

void item_create(ObjectsParams& p, protocol::ItemCreateEvent& e, Instant now) {
    auto existing = p.index->find(e.guid);
    std::optional<uint8_t> own_kind;
    auto entry = protocol::fields_nz(e.fields, fields::kObjectEntry);
    if (!existing && entry) {
        auto self = p.self_guid->guid;
        auto owner = protocol::fields_u64(e.fields, fields::kItemOwner);
        if (self && owner == self && p.index->find(*self)) {
            bool cached = p.item_records->records.known(*entry) != nullptr;
            if (cached) own_kind = kOwnItemCached;
        }
        items::item_record_lookup(*p.item_records, *entry, names::QueryPolicy::Retry, p.outgoing(), e.guid);
        p.item_records->add_holder(*entry, e.guid);
    }
    objects_log().debug("net: item create {:#x} (container: {})", e.guid, e.is_container);
    if (existing) {
        objects_apply_values(p, *existing, e.guid, e.fields);
        return;
    }
    Countdowns countdowns;
    for (auto timer : p.item_records->take_enchants(e.guid)) {
        if (!items::enchant_timer_set(countdowns, timer.slot, timer.seconds, now))
            objects_log().warn("enchant timer: queued slot {} for {:#x} is past the seventh — refused", timer.slot, e.guid);
    }
    auto cmd = p.commands.spawn(Guid{e.guid}, ObjectStore{std::move(e.fields)}, ItemObject{e.is_container}, countdowns);
    p.index->entities.emplace(e.guid, cmd.id());
    if (own_kind) push_own_item(p, *own_kind, *entry, e.guid);
}

void item_template(ObjectsParams& p, protocol::ItemQuerySingleResponse& answer) {
    auto& cache = *p.item_records;
    objects_log().debug("net: item template {} → {}", answer.item_id,
                        answer.item ? answer.item->name : std::string("none"));
    bool was_pending = cache.records.is_pending(answer.item_id);
    if (answer.item) {
        cache.records.store(answer.item_id, *answer.item);
    } else {
        cache.records.refuse(answer.item_id);
    }
    auto holders = cache.holders.extract(answer.item_id);
    // The record of a pending entry: the item modules hear how many holders waited for it
    // (carried in the record's GUID slot).
    if (answer.item && was_pending) {
        auto waiting = holders ? static_cast<uint32_t>(holders.mapped().size()) : 0u;
        push_own_item(p, kOwnItemTemplateArrived, answer.item_id, waiting);
    }
}

std::optional<platform::Mut<Countdowns>> held_countdowns(ObjectsParams& p, protocol::Guid item) {
    auto entity = p.index->find(item);
    if (!entity) return std::nullopt;
    return p.countdowns.get(*entity);
}

}  // namespace

void on_item(platform::In<protocol::SessionEvent> event, ObjectsParams p) {
    const Instant now = std::chrono::steady_clock::now();
    if (auto* create = event->get_if<protocol::ItemCreateEvent>()) return item_create(p, *create, now);
    if (auto* answer = event->get_if<protocol::ItemQuerySingleResponse>()) return item_template(p, *answer);
    if (auto* duration = event->get_if<protocol::ItemTimeUpdate>()) {
        const auto seconds = static_cast<int32_t>(duration->duration);  // a signed count on the wire
        if (auto countdowns = held_countdowns(p, duration->item)) {
            items::item_duration_set(**countdowns, seconds, now);
            objects_log().debug("item duration: item {:#x} → {}s", duration->item, seconds);
        } else {
            objects_log().debug("item duration: {:#x} names an item we do not hold — dropped", duration->item);
        }
        return;
    }
    auto* enchant = event->get_if<protocol::ItemEnchantTimeUpdate>();
    if (!enchant) return;
    const auto seconds = static_cast<int32_t>(enchant->duration);
    if (auto countdowns = held_countdowns(p, enchant->item)) {
        if (items::enchant_timer_set(**countdowns, enchant->slot, seconds, now))
            objects_log().debug("enchant timer: item {:#x} slot {} → {}s", enchant->item, enchant->slot, seconds);
        else
            objects_log().error("enchant timer: item {:#x} slot {} is past the seventh — refused", enchant->item,
                                enchant->slot);
        return;
    }
    p.item_records->queue_enchant(enchant->item, {enchant->slot, seconds});
}

}  // namespace korvath::app::net::objects

#include "items/item_query_cache.hpp"

#include <algorithm>

#include "korvath/core/log.hpp"

namespace korvath::app::items {

void ItemQueryCache::add_holder(uint32_t entry, protocol::Guid holder) {
    auto& list = holders[entry];
    if (std::ranges::find(list, holder) != list.end()) return;
    if (list.size() >= kPendingLimit) list.erase(list.begin());
    list.push_back(holder);
}

void ItemQueryCache::queue_enchant(protocol::Guid item, PendingEnchant timer) {
    auto [it, fresh] = pending_.try_emplace(item);
    if (fresh) {
        pending_order_.push_back(item);
        if (pending_order_.size() > kPendingLimit) {
            pending_.erase(pending_order_.front());
            pending_order_.pop_front();
        }
    }
    auto& timers = pending_[item];
    auto same_slot = std::ranges::find(timers, timer.slot, &PendingEnchant::slot);
    if (same_slot != timers.end()) {
        *same_slot = timer;
    } else if (timers.size() < kPendingLimit) {
        timers.push_back(timer);
    }
}

std::vector<PendingEnchant> ItemQueryCache::take_enchants(protocol::Guid item) {
    auto it = pending_.find(item);
    if (it == pending_.end()) return {};
    std::vector<PendingEnchant> timers = std::move(it->second);
    pending_.erase(it);
    std::erase(pending_order_, item);
    return timers;
}

void item_query_ask(uint32_t entry, protocol::Guid guid, const net::apply::OutgoingCommands* out) {
    log::logger("korvath_app::items").debug("items: asking template (entry {})", entry);
    (void)net::apply::outgoing_send(out, net::apply::ItemQuery{entry, guid});
}

const protocol::ItemTemplate* item_record_lookup(const ItemQueryCache& cache, uint32_t entry, names::QueryPolicy policy,
                                                 const net::apply::OutgoingCommands* out, protocol::Guid holder) {
    return cache.records.lookup(entry, policy, [&](uint32_t key) { item_query_ask(key, holder, out); });
}

}  // namespace korvath::app::items

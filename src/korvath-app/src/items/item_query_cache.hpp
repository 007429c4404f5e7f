#pragma once
// The item record cache: item templates by entry, the holders waiting for an entry's record, and
// the enchantment timers that arrived before their item. The waiting lists are keyed by server
// ids, so each is bounded: one timer per item and slot, at most 4,096 items and 4,096 holders
// per entry, the oldest dropped.

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "korvath/protocol/messages/queries.hpp"
#include "names/query_cache.hpp"
#include "net/apply/outgoing.hpp"

namespace korvath::app::items {

inline constexpr size_t kPendingLimit = 4096;

struct PendingEnchant {
    uint32_t slot = 0;
    int32_t seconds = 0;  // the server's word read signed: 0 or less clears the timer
};

struct ItemQueryCache {
    names::QueryCache<uint32_t, protocol::ItemTemplate> records;
    std::unordered_map<uint32_t, std::vector<protocol::Guid>> holders;  // entry -> items waiting

    // Remembers (holder, entry) for when the record arrives.
    void add_holder(uint32_t entry, protocol::Guid holder);
    // Queues an enchantment timer of an item not yet held (the newest per slot wins).
    void queue_enchant(protocol::Guid item, PendingEnchant timer);
    // Takes the timers queued for the item.
    std::vector<PendingEnchant> take_enchants(protocol::Guid item);
    size_t queued_items() const { return pending_.size(); }

private:
    std::unordered_map<protocol::Guid, std::vector<PendingEnchant>> pending_;
    std::deque<protocol::Guid> pending_order_;  // oldest first
};

// Asks the server for an entry's record on behalf of `guid` (0: no object); a closed channel
// drops the query.
void item_query_ask(uint32_t entry, protocol::Guid guid, const net::apply::OutgoingCommands* out);

// Asks for an entry's record (`retry`: an earlier refusal is cleared first).
const protocol::ItemTemplate* item_record_lookup(const ItemQueryCache& cache, uint32_t entry, names::QueryPolicy policy,
                                                 const net::apply::OutgoingCommands* out, protocol::Guid holder);

}  // namespace korvath::app::items

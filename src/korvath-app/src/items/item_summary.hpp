#pragma once
// What the equipment visuals read of an item slot's record: six values of its template, asked
// for when missing.

#include <cstdint>

#include "items/item_query_cache.hpp"

namespace korvath::app::items {

struct ItemSummary {
    bool present = false;  // when false the values mean nothing
    uint32_t display_id = 0;
    uint32_t inventory_type = 0;
    uint32_t sheath_type = 0;
    uint32_t item_class = 0;
    uint32_t subclass = 0;
    uint32_t material = 0;
};

// The summary of `entry`'s record. An unchanged entry that was refused or is pending is not
// asked again; a `changed` entry loses its refusal and is asked unless its query is pending.
ItemSummary item_summary(const ItemQueryCache& cache, const net::apply::OutgoingCommands* out, bool changed,
                         uint32_t entry);

}  // namespace korvath::app::items

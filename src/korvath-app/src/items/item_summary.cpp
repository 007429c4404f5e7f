#include "items/item_summary.hpp"

namespace korvath::app::items {

namespace {

ItemSummary summary_of(const protocol::ItemTemplate& t) {
    return {true, t.display_info_id, t.inventory_type, t.sheath, t.item_class, t.subclass, t.material};
}

}  // namespace

ItemSummary item_summary(const ItemQueryCache& cache, const net::apply::OutgoingCommands* out, bool changed,
                         uint32_t entry) {
    const auto& records = cache.records;
    if (!changed) {
        if (const auto* known = records.known(entry)) return summary_of(*known);
        if (records.is_refused(entry) || records.is_pending(entry)) return {};
    }
    const auto* record = item_record_lookup(cache, entry, names::QueryPolicy::Retry, out, 0);
    return record ? summary_of(*record) : ItemSummary{};
}

}  // namespace korvath::app::items

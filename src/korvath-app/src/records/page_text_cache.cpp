#include "records/page_text_cache.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::records {

void page_text_query_ask(uint32_t page_id, protocol::Guid guid, const net::apply::OutgoingCommands* out) {
    log::logger("korvath_app::ui_item_text").debug("page text: asking page {} (object {:#x})", page_id, guid);
    (void)net::apply::outgoing_send(out, net::apply::PageTextQuery{page_id, guid});
}

const PageText* page_text_lookup(const PageTextCache& cache, uint32_t page_id, names::QueryPolicy policy,
                                 const net::apply::OutgoingCommands* out, protocol::Guid guid) {
    return cache.pages.lookup(page_id, policy, [&](uint32_t key) { page_text_query_ask(key, guid, out); });
}

}  // namespace korvath::app::records

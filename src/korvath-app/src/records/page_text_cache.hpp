#pragma once
// The pages of readable text (books, plaques, letters) by page id, asked for when missing.

#include <cstdint>
#include <string>

#include "names/query_cache.hpp"
#include "net/apply/outgoing.hpp"

namespace korvath::app::records {

struct PageText {
    std::string text;
    uint32_t next_page = 0;  // 0: the last page
};

struct PageTextCache {
    names::QueryCache<uint32_t, PageText> pages;
};

// Asks the server for a page read from `guid`; a closed channel drops the query.
void page_text_query_ask(uint32_t page_id, protocol::Guid guid, const net::apply::OutgoingCommands* out);

// The known page, or none; a miss asks for it as the policy says.
const PageText* page_text_lookup(const PageTextCache& cache, uint32_t page_id, names::QueryPolicy policy,
                                 const net::apply::OutgoingCommands* out, protocol::Guid guid);

}  // namespace korvath::app::records

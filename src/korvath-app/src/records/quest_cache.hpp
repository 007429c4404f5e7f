#pragma once
// The quest templates by quest id, asked for when missing.

#include <cstdint>

#include "korvath/protocol/messages/queries.hpp"
#include "names/query_cache.hpp"
#include "net/apply/outgoing.hpp"

namespace korvath::app::records {

struct QuestTemplateCache {
    names::QueryCache<uint32_t, protocol::QuestQueryPayload> quests;
};

// Asks the server for a quest's template; a closed channel drops the query.
void quest_query_ask(uint32_t quest, const net::apply::OutgoingCommands* out);

// The known template, or none; a miss asks for it as the policy says.
const protocol::QuestQueryPayload* quest_template_lookup(const QuestTemplateCache& cache, uint32_t quest,
                                                         names::QueryPolicy policy,
                                                         const net::apply::OutgoingCommands* out);

}  // namespace korvath::app::records

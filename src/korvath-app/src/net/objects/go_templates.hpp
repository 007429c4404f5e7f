#pragma once
// The game-object template cache, asked on every sighting of a game object.

#include <cstdint>

#include "korvath/protocol/messages/queries.hpp"
#include "names/query_cache.hpp"
#include "net/apply/outgoing.hpp"

namespace korvath::app::net::objects {

struct GoTemplateCache {
    names::QueryCache<uint32_t, protocol::GameObjectInfo> templates;
};

// `retry` true: an earlier refusal of the entry is cleared first.
const protocol::GameObjectInfo* go_template_lookup(const GoTemplateCache& cache, uint32_t entry, bool retry,
                                                   const apply::OutgoingCommands* out, protocol::Guid object);

}  // namespace korvath::app::net::objects

#pragma once
// Clearing the replicated world: every mapped object but the spared one is unmapped and its
// entity despawned.

#include <optional>

#include "korvath/platform/world.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::net::session {

void tear_down_objects(platform::World& world, std::optional<protocol::Guid> spared);

}  // namespace korvath::app::net::session

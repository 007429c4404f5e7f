#pragma once
// The values merge: the only way an object's store changes after it was seeded.

#include <cstdint>
#include <vector>

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Merges `delta` into the entity's store and returns the fields whose value changed (empty for
// a store of unknown type). An entity without a store is seeded from the delta by command, with
// no changes reported.
std::vector<uint16_t> objects_apply_values(ObjectsParams& p, platform::Entity entity, protocol::Guid guid,
                                           const protocol::UpdateFields& delta);

// Kind 20: a values block of an update-object message.
void on_object_values(platform::In<protocol::SessionEvent> event, ObjectsParams p);

// The own corpse from a corpse's fields: set while it is ours and not bones, cleared when ours
// turns to bones.
void own_corpse_note(ObjectsParams& p, protocol::Guid corpse, const protocol::UpdateFields& fields);

}  // namespace korvath::app::net::objects

#pragma once
// Object creation: one entity per replicated object, spawned on its first create block and
// refreshed by later ones.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Kind 16: a create block of an update-object message.
void on_object_create(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

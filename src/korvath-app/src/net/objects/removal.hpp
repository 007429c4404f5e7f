#pragma once
// Objects leaving: out-of-range lists fade their objects out; a destroy despawns an item at
// once, waits for an announced despawn animation, or fades the rest out. Either way the GUID is
// unmapped first, so no lookup reaches the leaving entity.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Kind 21. The own character is never removed by such a list.
void on_objects_removed(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 22.
void on_object_destroyed(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

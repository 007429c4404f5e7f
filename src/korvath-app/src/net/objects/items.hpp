#pragma once
// Item objects: created by update-object packets, never placed in the world; their templates
// and their duration and enchantment timers.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Kinds 17 (item create), 94 (item template), 124 (duration) and 125 (enchantment timer).
void on_item(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

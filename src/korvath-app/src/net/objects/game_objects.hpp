#pragma once
// Game objects beyond their create and values blocks: custom and despawn animations, and the
// template answers of the game-object template cache.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Kinds 67 (custom animation, queued even for an unmapped GUID) and 68 (despawn animation).
void on_gameobject_anim(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 65: a template answer.
void on_gameobject_info(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 66: the server knows no template for the entry.
void on_gameobject_unknown(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

#pragma once
// Movement of replicated objects. The own mover is driven by the local movement code: its
// messages are only queued. Foreign movers are placed from their messages; server paths start,
// stop and switch movement modes. Non-finite positions are never written.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Kind 19: a movement message of a unit.
void on_unit_move(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 18: the movement block of an update-object message.
void on_object_move(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 25: a server-driven path.
void on_monster_move(platform::In<protocol::SessionEvent> event, ObjectsParams p);
// Kind 209: a movement mode switched on or off.
void on_spline_move_mode(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

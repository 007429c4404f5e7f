#pragma once
// Movement speeds: every mover's `UnitSpeeds` kept current; forced changes of the own mover are
// queued for acknowledgement even when no speed set took them.

#include "korvath/protocol/events.hpp"
#include "net/objects/params.hpp"

namespace korvath::app::net::objects {

// Writes one slot of the GUID's `UnitSpeeds`; false when it has none (or the speed is not finite).
bool unit_speed_write(ObjectsParams& p, protocol::Guid guid, protocol::SpeedKind kind, float speed);

// Kinds 197 (forced, with a counter) and 198.
void on_speed(platform::In<protocol::SessionEvent> event, ObjectsParams p);

}  // namespace korvath::app::net::objects

#pragma once
// The own character between maps: announced transfers, the arrival on a map, and the server's
// movement corrections of the own mover relayed to the movement code.

#include "korvath/platform/system.hpp"
#include "korvath/platform/world.hpp"
#include "korvath/protocol/events.hpp"

namespace korvath::app::net::session {

// Kinds 28 (pending) and 29 (aborted).
void on_transfer(platform::In<protocol::SessionEvent> event, platform::World& world);
// Kind 27: the arrival clears the replicated world and consumes the announced transfer.
void on_worldport(platform::In<protocol::SessionEvent> event, platform::World& world);
// Kinds 26 (teleport ack) and 210 (knock-back) of the own mover; 201 (control) of any mover.
void on_mover_edge(platform::In<protocol::SessionEvent> event, platform::World& world);

}  // namespace korvath::app::net::session

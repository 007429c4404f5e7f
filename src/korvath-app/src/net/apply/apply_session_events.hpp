#pragma once
// The apply step: once per frame, every session event queued in `NetEventInbox` goes, in
// arrival order, to the handlers of its kind. The one place where server events enter the world.

#include "korvath/platform/world.hpp"

namespace korvath::app::net::apply {

// Exclusive system. Takes only what was queued when it starts; events sent while the handlers
// run wait for the next frame. Without a `NetHandlers` table every event is released and an
// empty table is left in the world.
void apply_session_events(platform::World& world);

}  // namespace korvath::app::net::apply

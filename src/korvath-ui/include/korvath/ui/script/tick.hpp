#pragma once
// The per-frame tick of a UI script state: the UI clock moves on, the events queued since the
// last tick fire, the layout settles and every visible frame with OnUpdate work runs in drawing
// order (lowest stratum, then lowest frame level, then earliest raise). Frames created, raised
// or given an OnUpdate script during the pass run in the same tick when they land ahead of the
// pass position, else from the next tick; no frame runs twice in one tick.

#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Runs one tick. An elapsed time that is NaN, infinite or negative counts as 0. Script errors
// are reported and never stop the tick. The model is borrowed only between script calls.
void ui_on_update_tick(const Lua& lua, float elapsed);

// Delivers the collected size changes (OnSizeChanged).
void ui_settle_layout(const Lua& lua);

}  // namespace korvath::ui

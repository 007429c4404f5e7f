#pragma once
// Moving CVar values between the store and "config.toml": applying the file at start-up and
// writing the values that moved off their defaults.

#include "cvars/cvar_store.hpp"
#include "cvars/local_config.hpp"

namespace korvath::app::cvars {

// Applies a loaded file at start-up (no change of dirty state), then keeps the loaded map as
// `file_values`. An error is logged as it stands; a malformed file is set aside as
// "config.toml.bad", and a file that can be neither read nor set aside is not written over.
void local_config_apply(CvarStore& store, const LocalConfigLoad& loaded);

// Writes the store's values that differ from their defaults, merged into `file_values`, and
// clears `dirty`. A failed write keeps `dirty` for the exit save.
void cvars_write_local_config(CvarStore& store);

// The debounced save is due: dirty, no failed write since the last change, and a whole second
// passed since that change.
bool config_save_due(const CvarStore& store, MonotonicInstant now);

}  // namespace korvath::app::cvars

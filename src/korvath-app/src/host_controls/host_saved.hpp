#pragma once
// The game layer's edits of a UI saved variable in the running UI script VM.

#include <string_view>

#include "ui_saved/saved_variables_io.hpp"

namespace korvath::app::host_controls {

// Runs "NAME = value" in the VM; false without a VM, for a name that is not a plain script
// name (refused before it reaches the chunk), or on a script error (logged).
bool saved_variable_set_live(ui_saved::SavedVariablesVm* vm, std::string_view name,
                             std::string_view value_text);

}  // namespace korvath::app::host_controls

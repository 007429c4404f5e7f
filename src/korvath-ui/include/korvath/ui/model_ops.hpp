#pragma once
// The client-facing operations on the shared areas of the UiModel. Each takes the script
// state, borrows the model for its one step and releases it before returning.

#include <cstdint>
#include <string>
#include <vector>

#include "korvath/ui/model.hpp"

namespace korvath::ui {

bool ui_model_is_login_mode(const Lua& lua);

// The script error texts in order; the take leaves the list empty, the copy leaves it as is.
std::vector<std::string> ui_model_take_script_errors(const Lua& lua);
std::vector<std::string> ui_model_script_errors(const Lua& lua);
std::vector<std::string> ui_model_take_script_warnings(const Lua& lua);

// The modifier keys as the client last saw them (either key of a pair counts).
void ui_model_set_modifiers(const Lua& lua, bool shift, bool control, bool alt);
void ui_model_set_alt_arrow_down(const Lua& lua, bool down);

uint64_t ui_model_layout_pass_count(const Lua& lua);
uint64_t ui_model_layout_change_count(const Lua& lua);

// On: turns an inactive log on with no entries (an active log stays as it is). Off: drops the
// entries and turns logging off.
void ui_model_set_event_log(const Lua& lua, bool on);
// The logged events in firing order; logging stays as it was (empty when off).
std::vector<UiEvent> ui_model_take_event_log(const Lua& lua);
// Logs one fired event when logging is on and the log holds fewer than kEventLogLimit
// entries; a full log is left as it is.
void event_log_record(UiModel& model, std::string_view name, const EventArgs& args);

}  // namespace korvath::ui

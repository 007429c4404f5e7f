#pragma once
// The diagnostics ring and the records of script errors and warnings. Script errors never
// reach the client as failures: each is noted in the ring, its text kept in `script_errors`
// and its value kept for the interface's own error handler, which gets the pending values
// once per frame.

#include <string>
#include <string_view>

#include "korvath/binding/error.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Notes a text of the given kind: a note equal in kind and text to one still in the ring
// raises that entry's repeat count; a new note gets the next sequence number and, when the
// ring is full, pushes out the oldest entry.
void ui_diag_note(DiagnosticsRing& ring, uint8_t kind, std::string_view text);
// Borrow the model and note the text as a warning (kind 1) or a notice (kind 2).
void ui_diag_warn(const Lua& lua, std::string_view text);
void ui_diag_notice(const Lua& lua, std::string_view text);

// Notes the text as an error, keeps the value for the error handler and the text for the
// client. The caller holds the model borrowed.
void ui_record_script_error(UiModel& model, std::string text, PendingErrorValue value);
// Records a script error under its display text.
void ui_report_script_error(UiModel& model, const binding::LuaError& error);
// Notes a non-fatal script fault as a notice and keeps its text for the client.
void ui_script_warning(UiModel& model, std::string_view text);

// Hands the pending error values, in order, one per call, to the function stored under
// "__korvath_errorhandler" in the registry; without one they are dropped. A failing handler
// ends the flush: "error handler itself failed: " and its error's text are recorded and the
// remaining values dropped. The model is not borrowed while the handler runs.
void ui_flush_script_errors(const Lua& lua);

inline constexpr std::string_view kErrorHandlerRegistryKey = "__korvath_errorhandler";

}  // namespace korvath::ui

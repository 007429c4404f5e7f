#pragma once
// Entry points through which the client's UI host drives the interface directly: running a
// script file's text and reporting a failure to load one.

#include <string_view>

#include "korvath/binding/value.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Runs the text as a chunk of that name, without a leading byte order mark and without a first
// line starting with "#" (its line feed stays, so line numbers stay right); the chunk's results.
binding::LuaResult<binding::MultiValue> ui_run_script_text(const Lua& lua, std::string_view chunk_name,
                                                           std::string_view text);

// Notes the context as a warning and hands the message to the interface's error handler with
// the next flush.
void ui_model_report_host_error(const Lua& lua, std::string_view context, std::string_view message);

}  // namespace korvath::ui

#pragma once
// The message text of a script error for the rest of the engine: wrappers (a host callback's
// error with its traceback, an error with added context) give way to their cause, and a
// runtime message loses its trailing "\nstack traceback:\n" part.

#include <string>

#include "korvath/binding/error.hpp"

namespace korvath::ui {

std::string lua_error_text(const binding::LuaError& error);

}  // namespace korvath::ui

#pragma once
// The registration steps that the installers share.

#include "korvath/binding/error.hpp"
#include "korvath/binding/state.hpp"

namespace korvath::ui {

// The global `__pow` that the power operator calls.
binding::LuaResult<void> ui_install_pow(const binding::Lua& lua);
// The weak-keyed registry table "__korvath_fn_context": which source each script function came from.
binding::LuaResult<void> ui_install_fn_context(const binding::Lua& lua);
// GetTime and GetGameTime.
binding::LuaResult<void> ui_install_clock(const binding::Lua& lua);
// GetScreenWidth, GetScreenHeight and GetCursorPosition.
binding::LuaResult<void> ui_install_screen_api(const binding::Lua& lua);

}  // namespace korvath::ui

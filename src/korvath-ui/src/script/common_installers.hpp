#pragma once
// The registration steps that the installers share.

#include "korvath/binding/create_function.hpp"
#include "korvath/binding/error.hpp"
#include "korvath/binding/state.hpp"
#include "korvath/binding/tables.hpp"

#include <string>

namespace korvath::ui {

// Sets a global to a script function made from the closure.
template <typename Body>
binding::LuaResult<void> set_global_function(const binding::Lua& lua, std::string_view name, Body body) {
    auto f = binding::create_function(lua, std::move(body));
    if (!f) return std::unexpected(std::move(f.error()));
    return binding::lua_table_set_function(binding::lua_globals(lua), name, std::move(*f));
}

// The global `__pow` that the power operator calls.
binding::LuaResult<void> ui_install_pow(const binding::Lua& lua);
// The weak-keyed registry table "__korvath_fn_context": which source each script function came from.
binding::LuaResult<void> ui_install_fn_context(const binding::Lua& lua);
// GetTime and GetGameTime.
binding::LuaResult<void> ui_install_clock(const binding::Lua& lua);
// seterrorhandler, geterrorhandler, time, date, debugprofilestart and debugprofilestop, then
// the library chunk.
binding::LuaResult<void> ui_install_extras(const binding::Lua& lua);
// debugstack.
binding::LuaResult<void> ui_install_debugstack(const binding::Lua& lua);
// The stack dump: `count1` levels from `start`, then, when more than `count2` further levels
// follow, "..." and the last `count2` levels; one line each.
std::string ui_debugstack_text(const binding::Lua& lua, uint64_t start, uint64_t count1, uint64_t count2);
// GetScreenWidth, GetScreenHeight and GetCursorPosition.
binding::LuaResult<void> ui_install_screen_api(const binding::Lua& lua);

}  // namespace korvath::ui

#pragma once
// Registry entries for tests of frame scripts and the error handler.

#include <string_view>

#include "korvath/binding/tables.hpp"

namespace korvath::ui::testing {

// Stores a value in the registry under a name, as seterrorhandler and SetScript do.
inline void set_registry_value(const binding::Lua& lua, std::string_view name, const binding::Value& value) {
    binding::LuaVm& vm = binding::lua_vm(lua);
    lua::vm_table_raw_set(vm, lua::vm_registry(vm), binding::lua_intern_string(lua, name), binding::value_to_raw(lua, value));
}

}  // namespace korvath::ui::testing

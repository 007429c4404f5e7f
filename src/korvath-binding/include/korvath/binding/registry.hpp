#pragma once
// Named registry values: entries of the state's registry table (which no global name reaches)
// under fixed names, read and written raw: no metatable of the registry is consulted, no value
// goes on the VM stack and no script code runs. Names are compared byte for byte.

#include <optional>
#include <string_view>

#include "korvath/binding/value.hpp"

namespace korvath::binding {

// The table stored under the name; any other kind, nil included, is the conversion error to
// "table".
LuaResult<LuaTable> lua_named_registry_table(const Lua& lua, std::string_view name);
// The function stored under the name, none when nothing is stored; any other kind is the
// conversion error to "function".
LuaResult<std::optional<LuaFunction>> lua_named_registry_function(const Lua& lua, std::string_view name);
// Stores the table under the name, replacing what was there, and releases the handle whatever
// the outcome. A key the VM refuses is the runtime error "bad registry key"; a table of another
// main state is the fatal error of value lowering.
LuaResult<void> lua_set_named_registry_value(const Lua& lua, std::string_view name, LuaTable table);

}  // namespace korvath::binding

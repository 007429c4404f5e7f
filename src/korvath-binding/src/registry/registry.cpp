// Named registry values, read and written raw in the registry table.

#include "korvath/binding/registry.hpp"

namespace korvath::binding {
namespace {

Value registry_entry(const Lua& lua, std::string_view name) {
    const VmValue key = lua_intern_string(lua, name);
    LuaVm& vm = lua_vm(lua);
    return value_from_raw(lua, lua::vm_table_raw_get(vm, lua::vm_registry(vm), key));
}

}  // namespace

LuaResult<LuaTable> lua_named_registry_table(const Lua& lua, std::string_view name) {
    return lua_table_from_value(lua, registry_entry(lua, name));
}

LuaResult<std::optional<LuaFunction>> lua_named_registry_function(const Lua& lua, std::string_view name) {
    Value entry = registry_entry(lua, name);
    if (entry.is_nil()) return std::optional<LuaFunction>();
    auto function = lua_function_from_value(lua, std::move(entry));
    if (!function) return std::unexpected(std::move(function.error()));
    return std::optional<LuaFunction>(std::move(*function));
}

LuaResult<void> lua_set_named_registry_value(const Lua& lua, std::string_view name, LuaTable table) {
    const Value wrapped(std::move(table));
    const VmValue key = lua_intern_string(lua, name);
    const VmValue word = value_to_raw(*lua, wrapped);
    LuaVm& vm = lua_vm(lua);
    if (lua::vm_table_raw_set(vm, lua::vm_registry(vm), key, word)) {
        return std::unexpected(LuaError::runtime("bad registry key"));
    }
    return {};
}

}  // namespace korvath::binding

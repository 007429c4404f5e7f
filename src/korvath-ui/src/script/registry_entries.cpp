#include "script/registry_entries.hpp"

namespace korvath::ui {

binding::Value registry_value(const binding::Lua& lua, std::string_view name) {
    binding::LuaVm& vm = binding::lua_vm(lua);
    return binding::value_from_raw(lua, lua::vm_table_raw_get(vm, lua::vm_registry(vm), binding::lua_intern_string(lua, name)));
}

std::optional<binding::LuaFunction> registry_function(const binding::Lua& lua, std::string_view name) {
    binding::Value value = registry_value(lua, name);
    if (value.kind() != binding::Value::Kind::Function) return std::nullopt;
    return value.as_function();
}

}  // namespace korvath::ui

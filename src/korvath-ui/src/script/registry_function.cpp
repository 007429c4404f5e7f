#include "script/registry_function.hpp"

#include "korvath/binding/value.hpp"

namespace korvath::ui {

std::optional<binding::LuaFunction> registry_function(const binding::Lua& lua, std::string_view name) {
    binding::LuaVm& vm = binding::lua_vm(lua);
    const binding::VmValue word = lua::vm_table_raw_get(vm, vm.registry, binding::lua_intern_string(lua, name));
    binding::Value value = binding::value_from_raw(lua, word);
    if (value.kind() != binding::Value::Kind::Function) return std::nullopt;
    return value.as_function();
}

}  // namespace korvath::ui

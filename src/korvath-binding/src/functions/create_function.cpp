// Registration of boxed program closures as host function objects.

#include "korvath/binding/create_function.hpp"

namespace korvath::binding {

LuaFunction lua_create_host_callable(const Lua& lua, std::shared_ptr<lua::HostCallable> callable) {
    LuaVm& vm = lua_vm(lua);
    const VmValue w = lua::vm_new_host_closure(vm, "?", std::move(callable));
    return LuaFunction{LuaRef(lua, w)};
}

}  // namespace korvath::binding

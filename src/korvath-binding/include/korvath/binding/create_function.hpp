#pragma once
// Script functions made from program closures. `create_function` boxes a closure once per
// registration (one heap block: the two reference counts, then the captured values) and
// registers it in the state's VM as a host function named "?". The closure is the whole host
// side of the function: it runs under the callback protocol, reads its arguments from the
// slots and pushes its results. A closure type registered under several names is made once
// per name, each box with its own captured values.

#include <memory>
#include <utility>

#include "korvath/binding/callback.hpp"

namespace korvath::binding {

// The box of one made function. The host function object holds the strong reference; a call
// holds a second one for its length; the last release destroys the captured values.
// Closure: HostResult(const Lua&, ArgSlots).
template <typename Closure>
class HostCallback final : public lua::HostCallable {
public:
    explicit HostCallback(Closure closure) : closure_(std::move(closure)) {}
    lua::VmResult<uint32_t> call(LuaVm& vm, uint32_t n) override {
        return invoke_host_callback(vm, n, closure_);
    }

private:
    Closure closure_;
};

// Registers a boxed callable in the VM of `lua` (by the VM access rule) and pins the new host
// function object. The VM lent out through `lua_with_vm`, outside the state's callbacks, is the
// fatal error of the access rule; the box is released on the way out.
LuaFunction lua_create_host_callable(const Lua& lua, std::shared_ptr<lua::HostCallable> callable);

// The script function of a program closure. Never returns an error; the result carries one
// because every registration passes errors on.
template <typename Closure>
LuaResult<LuaFunction> create_function(const Lua& lua, Closure closure) {
    return lua_create_host_callable(lua, std::make_shared<HostCallback<Closure>>(std::move(closure)));
}

}  // namespace korvath::binding

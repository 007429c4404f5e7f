#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "korvath/binding/state.hpp"
#include "korvath/lua/stdlib/libraries.hpp"
#include "state/panic_records.hpp"

namespace korvath::binding {
namespace {

std::atomic<uint64_t> g_next_state_id{1};

// Runs the VM's finalizers (dead host closures) with the VM lent to their state.
void release_dead_natives(LuaVm& vm, std::vector<lua::VmFunction>& dead) {
    std::shared_ptr<void> p = lua::vm_host_object(vm).lock();
    if (!p) {
        dead.clear();
        return;
    }
    auto* inner = static_cast<LuaInner*>(p.get());
    if (inner->identity[0] != kLuaInnerIdentity[0] || inner->identity[1] != kLuaInnerIdentity[1]) {
        dead.clear();
        return;
    }
    LuaVm* saved_vm = inner->current_vm;
    const CallbackContext saved = callback_context();
    inner->current_vm = &vm;
    callback_context() = {inner->id, &vm};
    dead.clear();
    callback_context() = saved;
    inner->current_vm = saved_vm;
}

}  // namespace

CallbackContext& callback_context() {
    thread_local CallbackContext state;
    return state;
}

uint32_t& callbacks_running_on_thread() {
    thread_local uint32_t running = 0;
    return running;
}

void binding_fatal(std::string_view message) {
    std::fprintf(stderr, "korvath-binding: %.*s\n", int(message.size()), message.data());
    std::abort();
}

LuaInner::~LuaInner() {
    const uint64_t serial = owned_vm ? lua::vm_serial(*owned_vm) : 0;
    owned_vm.reset();
    drop_panic_records_of_vm(serial);
}

Lua lua_inner_from_link(const std::weak_ptr<void>& link) {
    std::shared_ptr<void> p = link.lock();
    if (!p) return nullptr;
    auto* inner = static_cast<LuaInner*>(p.get());
    if (inner->identity[0] != kLuaInnerIdentity[0] || inner->identity[1] != kLuaInnerIdentity[1]) {
        binding_fatal("the VM's owner link is not a korvath::binding::LuaInner");
    }
    return Lua(p, inner);
}

Lua lua_new() {
    auto inner = std::make_shared<LuaInner>();
    inner->owned_vm = lua::new_standard_state();
    inner->current_vm = inner->owned_vm.get();
    inner->id = g_next_state_id.fetch_add(1);
    LuaVm& vm = lua_vm(*inner);
    lua::vm_attach_host(vm, std::weak_ptr<void>(std::static_pointer_cast<void>(inner)),
                        std::make_shared<lua::VmFinalizer>(&release_dead_natives));
    return inner;
}

LuaVm& lua_vm(const LuaInner& lua) {
    const CallbackContext& cs = callback_context();
    if (cs.id == lua.id) return *cs.vm;
    if (lua.vm_lent_out && lua.callback_depth == 0) {
        if (callbacks_running_on_thread() > 0) throw VmLentOut();
        binding_fatal(kVmLentOut);
    }
    return *lua.current_vm;
}

void lua_set_memory_limit(const Lua& lua, uint32_t kib) { lua::vm_set_memory_limit(lua_vm(lua), kib); }

uint64_t lua_used_memory(const Lua& lua) {
    return lua::vm_memory_in_use(lua_vm(lua));
}

bool lua_remove_hook(const Lua& lua) { return lua::vm_remove_hook(lua_vm(lua)); }

LuaResult<VmValue> lua_create_string_raw(const Lua& lua, std::string_view bytes) {
    LuaVm& vm = lua_vm(lua);
    const VmValue w = lua::vm_intern(vm, bytes);
    if (lua::vm_take_memory_error(vm)) return std::unexpected(LuaError::memory());
    return w;
}

VmValue lua_intern_string(const Lua& lua, std::string_view bytes) {
    return lua::vm_intern(lua_vm(lua), bytes);
}

}  // namespace korvath::binding

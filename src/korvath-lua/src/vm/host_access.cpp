// What a host reads and sets on a VM beyond its operations (korvath/lua/vm_host.hpp).

#include "korvath/lua/vm_host.hpp"
#include "vm/vm_state.hpp"

namespace korvath::lua {

uint32_t vm_globals(const LuaVm& vm) { return vm.globals; }
uint32_t vm_registry(const LuaVm& vm) { return vm.registry; }
std::string_view vm_str(const LuaVm& vm, VmValue s) { return vm.str(s); }
void vm_push_value(LuaVm& vm, VmValue v) { vm_push(vm, v); }
void vm_reserve_stack(LuaVm& vm, uint64_t n) { vm_ensure_stack(vm, vm.top + n); }
uint64_t vm_serial(const LuaVm& vm) { return vm.serial; }
const VmHeap& vm_heap(const LuaVm& vm) { return vm.heap; }

const std::shared_ptr<VmRefTable>& vm_ref_table(const LuaVm& vm) { return vm.refs; }

void vm_attach_host(LuaVm& vm, std::weak_ptr<void> host, std::shared_ptr<VmFinalizer> finalizer) {
    vm.host_object = std::move(host);
    vm.finalizer = std::move(finalizer);
}

const std::weak_ptr<void>& vm_host_object(const LuaVm& vm) { return vm.host_object; }

uint64_t vm_memory_in_use(LuaVm& vm) {
    heap_fold_pending(vm.heap);
    return vm.heap.bytes_in_use;
}

std::optional<VmValue> vm_take_memory_error(LuaVm& vm) {
    if (!vm.heap.out_of_memory) return std::nullopt;
    vm.heap.out_of_memory = 0;
    return vm.heap.memory_error_value();
}

void vm_mark_out_of_memory(LuaVm& vm) { heap_out_of_memory(vm.heap); }

void vm_set_raw_metatable(LuaVm& vm, uint32_t table, std::optional<uint32_t> metatable) {
    VmTable& t = vm.heap.table(table);
    t.has_metatable = metatable.has_value();
    t.metatable = metatable.value_or(0);
}

bool vm_set_function_env(LuaVm& vm, VmValue function, uint32_t env) {
    VmFunction& fn = vm.heap.function(function);
    if (fn.is_native) return false;
    fn.env = env;
    ++vm.env_generation;
    return true;
}

}  // namespace korvath::lua

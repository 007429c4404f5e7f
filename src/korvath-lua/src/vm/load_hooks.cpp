// Loading chunks, the count hook, the abort and the per-owner profiler.

#include <ctime>

#include "compile/compile.hpp"
#include "vm/internal.hpp"

namespace korvath::lua {

std::expected<VmValue, std::string> vm_load(LuaVm& vm, std::string_view source, std::string_view chunk_name) {
    auto proto = compile_chunk(source, chunk_name, vm);
    if (!proto) return std::unexpected(std::move(proto.error()));
    proto_mark_distance_counting(**proto);
    heap_account_proto(vm.heap, **proto);
    if (vm.heap.out_of_memory) {
        vm.heap.out_of_memory = 0;
        return std::unexpected(std::string("not enough memory"));
    }
    return vm_function_value(heap_new_script_closure(vm.heap, *proto, nullptr, 0, vm.globals));
}

VmResult<std::vector<VmValue>> vm_do_string(LuaVm& vm, std::string_view source, std::string_view chunk_name) {
    auto fn = vm_load(vm, source, chunk_name);
    if (!fn) return VmError(vm_intern(vm, fn.error()));
    return vm_pcall_collect(vm, *fn, {}, -1);
}

void vm_update_tick_limit(LuaVm& vm) {
    vm.tick_limit = (vm.hook && !vm.abort_message && !vm.in_hook) ? vm.hook_interval : 0;
}

void vm_set_hook(LuaVm& vm, uint64_t interval, std::shared_ptr<VmHook> hook) {
    vm.hook = std::move(hook);
    vm.hook_interval = interval == 0 ? 1 : interval;
    vm.hook_counter = 0;
    vm.instrumented = 1;
    vm_update_tick_limit(vm);
}

bool vm_clear_hook(LuaVm& vm) {
    vm.hook.reset();
    vm.instrumented = (vm.abort_message || vm.profiler) ? 1 : 0;
    vm_update_tick_limit(vm);
    return vm.instrumented != 0;
}

VmResult<void> vm_hook_tick(LuaVm& vm, uint64_t count) {
    if (vm.abort_message) return VmError(vm_abort_error(vm));
    if (!vm.hook || vm.in_hook) return {};
    vm.hook_counter += count;
    while (vm.hook && vm.hook_counter >= vm.hook_interval) {
        vm.hook_counter -= vm.hook_interval;
        std::shared_ptr<VmHook> h = vm.hook;
        vm.in_hook = 1;
        vm_update_tick_limit(vm);
        uint64_t serial = vm.serial, heap_serial = vm.heap.heap_serial;
        VmResult<void> r = (*h)(vm);
        if (vm.serial != serial || vm.heap.heap_serial != heap_serial)
            vm_fatal("a native replaced the running Lua VM or its heap");
        vm.in_hook = 0;
        vm_update_tick_limit(vm);
        if (!r) return r;
    }
    return {};
}

void vm_set_profiler(LuaVm& vm, std::unique_ptr<Profiler> profiler) {
    vm.profiler = std::move(profiler);
    vm.instrumented = (vm.hook || vm.abort_message || vm.profiler) ? 1 : 0;
}

void vm_hook_count_add(LuaVm& vm, uint64_t count) {
    if (vm.hook && !vm.in_hook) vm.hook_counter += count;
}

VmValue vm_abort(LuaVm& vm, std::string message) {
    vm.abort_message = std::make_shared<const std::string>(std::move(message));
    vm.instrumented = 1;
    vm_update_tick_limit(vm);
    return vm_abort_error(vm);
}

VmValue vm_abort_error(LuaVm& vm) {
    if (!vm.abort_message) vm_fatal("vm_abort_error without an abort message");
    return vm_intern(vm, *vm.abort_message);
}

namespace {
// Charges the time since the profiler's last instant to its current owner.
timespec profiler_charge(Profiler& p) {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    if (p.last_nsec != 0xFFFFFFFF) {
        int64_t ns = (int64_t(ts.tv_sec) - int64_t(p.last_sec)) * 1000000000 + (int64_t(ts.tv_nsec) - p.last_nsec);
        if (p.nanos.size() <= p.current) p.nanos.resize(p.current + 1, 0);
        if (ns > 0) p.nanos[p.current] += uint64_t(ns);
    }
    return ts;
}
}  // namespace

void vm_profiler_switch(uint32_t owner, Profiler* p) {
    if (p == nullptr) return;
    if (p->last_nsec != 0xFFFFFFFF && owner == p->current) return;
    timespec ts = profiler_charge(*p);
    p->last_sec = uint64_t(ts.tv_sec);
    p->last_nsec = uint32_t(ts.tv_nsec);
    p->current = owner;
}

void vm_profiler_pause(Profiler& p) {
    profiler_charge(p);
    p.last_nsec = 0xFFFFFFFF;
}

uint64_t proto_count_instructions(uint64_t from, uint64_t to, const Proto& p) {
    if (to < from || to > p.code.size()) return 1;
    const auto& z = p.zero_weight_pcs;
    auto lo = std::lower_bound(z.begin(), z.end(), uint32_t(from));
    auto hi = std::lower_bound(z.begin(), z.end(), uint32_t(to));
    return (to - from) - uint64_t(hi - lo);
}

}  // namespace korvath::lua

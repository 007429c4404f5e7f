// VM state: creation, the value stack, call-record limits, open upvalues, spare buffers and
// the VM side of a garbage collection.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "vm/vm_state.hpp"

namespace korvath::lua {

namespace {
std::atomic<uint64_t> g_vm_serial{1};

constexpr const char* kEventNames[EvCount] = {
    "__index", "__newindex", "__call", "__add", "__sub", "__mul", "__div", "__pow", "__unm", "__concat",
    "__eq", "__lt", "__le", "__mode", "__metatable", "__tostring", "n", "next", "ipairs"};

void seed_random(LuaVm& vm) {
    uint32_t* r = vm.random_state;
    r[0] = 1;
    for (int i = 1; i < 31; ++i) {
        int64_t word = (16807 * int64_t(int32_t(r[i - 1]))) % 2147483647;
        if (word < 0) word += 2147483647;
        r[i] = uint32_t(word);
    }
    for (int i = 31; i < 34; ++i) r[i] = r[i - 31];
    uint64_t k = 34;
    for (int i = 34; i < 344; ++i, ++k) r[k % 34] = r[(k + 31) % 34] + r[(k + 3) % 34];
    vm.random_pos = 344;
}

uint64_t vm_own_bytes(const LuaVm& vm) { return 296 + 16 * vm.stack.size() + 24 * vm.call_capacity; }

[[noreturn]] void fatal(const char* msg) {
    std::fprintf(stderr, "korvath-lua: %s\n", msg);
    std::abort();
}

}  // namespace

LuaVm::LuaVm() = default;
LuaVm::~LuaVm() = default;

VmValue vm_intern(LuaVm& vm, std::string_view bytes) { return vm_intern_value(vm.heap, bytes); }

std::unique_ptr<LuaVm> vm_new() {
    std::unique_ptr<LuaVm> p(new LuaVm());
    LuaVm& vm = *p;
    for (int i = 0; i < EvCount; ++i) vm.event_names[i] = heap_intern(vm.heap, kEventNames[i]);
    vm.globals = heap_new_table(vm.heap, 0, 4);
    vm.registry = heap_new_table(vm.heap, 4, 4);
    vm.stack.assign(45, kNil);
    vm.stack.shrink_to_fit();
    vm.serial = g_vm_serial.fetch_add(1);
    seed_random(vm);
    vm.heap.bytes_in_use += vm_own_bytes(vm);
    pool_tally(*vm.heap.pool_stats, 5);
    heap_fold_pending(vm.heap);
    vm.heap.threshold = 4 * vm.heap.bytes_in_use;
    vm.heap.trigger = vm.heap.collect_now ? 0 : vm.heap.threshold;
    return p;
}

void vm_set_stack_size(LuaVm& vm, uint64_t n) {
    uint64_t old = vm.stack.size();
    vm.stack.resize(n, kNil);
    if (n < vm.stack.capacity()) vm.stack.shrink_to_fit();
    int64_t delta = int64_t(16 * n) - int64_t(16 * old);
    if (delta < 0 && uint64_t(-delta) > vm.heap.bytes_in_use) vm.heap.bytes_in_use = 0;
    else vm.heap.bytes_in_use = uint64_t(int64_t(vm.heap.bytes_in_use) + delta);
    vm.stack_pool_slot = pool_resize(*vm.heap.pool_stats, vm.stack_pool_slot, 16 * n);
}

void vm_grow_stack(LuaVm& vm, uint64_t n) {
    uint64_t size = vm.stack.size();
    vm_set_stack_size(vm, n > size ? size + n + 5 : 2 * size);
}

void vm_ensure_stack(LuaVm& vm, uint64_t n) {
    while (vm.stack.size() < n) vm_grow_stack(vm, n > vm.top ? n - vm.top : 0);
}

std::span<VmValue> vm_native_args(LuaVm& vm, uint32_t n) {
    if (vm.calls.empty()) fatal("vm_native_args without a call record");
    uint64_t base = vm.calls.back().base;
    if (base + n > vm.stack.size()) fatal("vm_native_args past the stack");
    return {vm.stack.data() + base, n};
}

VmValue vm_intern_value(VmHeap& heap, std::string_view bytes) { return heap_intern(heap, bytes).value(); }

uint32_t vm_find_upvalue(LuaVm& vm, uint64_t slot) {
    auto& ov = vm.open_upvalues;
    auto it = std::lower_bound(ov.begin(), ov.end(), slot,
                               [](const OpenUpvalue& u, uint64_t s) { return u.slot < s; });
    if (it != ov.end() && it->slot == slot) return it->index;
    uint32_t idx = heap_new_upvalue(vm.heap, VmUpvalue{0, slot});
    ov.insert(it, OpenUpvalue{slot, idx});
    return idx;
}

void vm_close_upvalues(LuaVm& vm, uint64_t level) {
    auto& ov = vm.open_upvalues;
    while (!ov.empty() && ov.back().slot >= level) {
        VmUpvalue& u = vm.heap.upvalue(ov.back().index);
        u.state = 1;
        u.payload = vm.stack[ov.back().slot].bits;
        ov.pop_back();
    }
}

VmResult<void> vm_grow_call_records(LuaVm& vm) {
    if (vm.call_capacity > 4096) return VmError(vm_intern(vm, "error in error handling"));
    uint64_t old = vm.call_capacity;
    vm.heap.bytes_in_use += 24 * old;
    vm.calls_pool_slot = pool_resize(*vm.heap.pool_stats, vm.calls_pool_slot, 48 * old);
    vm.call_capacity = old * 2;
    vm.call_limit = vm.call_capacity - 1;
    if (old > 2048) return VmError(vm_run_error(vm, "stack overflow"));
    return {};
}

void vm_restore_call_limit(LuaVm& vm) {
    if (vm.call_capacity >= 4097 && vm.calls.size() <= 4094) {
        uint64_t sub = 24 * vm.call_capacity;
        uint64_t b = vm.heap.bytes_in_use + 98304;
        vm.heap.bytes_in_use = b > sub ? b - sub : 0;
        vm.calls_pool_slot = pool_resize(*vm.heap.pool_stats, vm.calls_pool_slot, 98304);
        vm.call_capacity = 4096;
        vm.call_limit = 4095;
    }
}

std::string vm_take_scratch(LuaVm& vm) {
    if (vm.spare_buffers.empty()) return {};
    std::string b = std::move(vm.spare_buffers.back());
    vm.spare_buffers.pop_back();
    b.clear();
    return b;
}

void vm_return_scratch(LuaVm& vm, std::string buffer) {
    if (buffer.capacity() <= 65536 && vm.spare_buffers.size() < 16) {
        buffer.clear();
        vm.spare_buffers.push_back(std::move(buffer));
    }
}

VmResult<void> vm_buffer_reserve(LuaVm& vm, std::string& buffer, uint64_t additional) {
    uint64_t needed = buffer.size() + additional;
    if (needed < buffer.size()) needed = std::numeric_limits<uint64_t>::max();
    if (needed > 2147483647ull) {
        vm.heap.out_of_memory = 0;
        return VmError(vm.heap.memory_error_value());
    }
    if (needed <= buffer.capacity()) return {};
    uint64_t cap = std::min<uint64_t>(std::max<uint64_t>(needed, 2 * buffer.capacity()), 2147483647ull);
    buffer.reserve(cap);
    return {};
}

void vm_check_gc(LuaVm& vm) {
    heap_fold_pending(vm.heap);
    if (vm.heap.bytes_in_use >= vm.heap.trigger || vm.gc_requested) vm_collect_garbage(vm);
}

void vm_set_gc_threshold(LuaVm& vm, uint64_t kib) {
    vm.heap.threshold = kib < 4194304 ? kib * 1024 : std::numeric_limits<uint64_t>::max();
    vm.heap.trigger = vm.heap.collect_now ? 0 : vm.heap.threshold;
    heap_fold_pending(vm.heap);
    if (vm.heap.bytes_in_use >= vm.heap.trigger || vm.gc_requested) vm_collect_garbage(vm);
}

void vm_collect_garbage(LuaVm& vm) {
    VmHeap& h = vm.heap;
    h.collections += 1;
    vm.gc_requested = 0;
    if (4 * vm.calls.size() < vm.call_capacity && vm.call_capacity > 16) {
        uint64_t half = vm.call_capacity / 2;
        uint64_t sub = 24 * half;
        h.bytes_in_use = h.bytes_in_use > sub ? h.bytes_in_use - sub : 0;
        vm.calls_pool_slot = pool_resize(*h.pool_stats, vm.calls_pool_slot, 24 * half);
        vm.call_capacity = half;
        vm.call_limit = half - 1;
    }
    uint64_t keep = vm.top, used = 0;
    if (!vm.calls.empty() && !vm.calls.back().is_script()) used = vm.top;
    for (const CallRecord& c : vm.calls) {
        if (!c.is_script()) continue;
        keep = std::max<uint64_t>(keep, c.base + c.frame_size + 1);
        used = std::max<uint64_t>(used, c.base + c.proto->high_water);
    }
    uint64_t size = vm.stack.size();
    if (4 * used < size && size > 90 && size / 2 >= keep) vm_set_stack_size(vm, size / 2);
    if (vm.calls.empty()) vm.retained_roots.clear();

    std::vector<VmValue> roots;
    roots.reserve(vm.top + 64);
    for (uint64_t i = 0; i < vm.top && i < vm.stack.size(); ++i) roots.push_back(vm.stack[i]);
    roots.push_back(vm_table_value(vm.globals));
    roots.push_back(vm_table_value(vm.registry));
    for (const CallRecord& c : vm.calls) roots.push_back(vm_function_value(c.function));
    for (const ProtectedCall& pc : vm.protected_calls)
        if (pc.has_handler) roots.push_back(pc.handler);
    for (const VmRefSlot& s : vm.refs->slots)
        if (s.refcount != 0) roots.push_back(s.value);
    roots.push_back(vm.next_fn);
    for (const StrRef& e : vm.event_names) roots.push_back(e.value());
    std::vector<uint32_t> upvals;
    upvals.reserve(vm.open_upvalues.size());
    for (const OpenUpvalue& u : vm.open_upvalues) upvals.push_back(u.index);

    uint64_t serial = vm.serial, heap_serial = h.heap_serial;
    h.bytes_in_use = heap_collect(h, roots, upvals, vm.retained_roots, vm.event_names[EvMode],
                                  {vm.stack_pool_slot, vm.calls_pool_slot}) +
                     vm_own_bytes(vm);
    heap_set_next_threshold(h);
    if (!h.dead_natives.empty()) {
        std::vector<VmFunction> dead = std::move(h.dead_natives);
        h.dead_natives.clear();
        if (vm.finalizer) {
            auto fin = vm.finalizer;
            (*fin)(vm, dead);
        }
        dead.clear();
        if (vm.serial != serial || vm.heap.heap_serial != heap_serial)
            fatal("a native replaced the running Lua VM or its heap");
    }
}

// ---- host references ----

namespace {
std::atomic<uint64_t> g_ref_generation{1};
}

uint32_t ref_table_insert(VmRefTable& t, VmValue v) {
    uint64_t gen = g_ref_generation.fetch_add(1);
    if (!t.free.empty()) {
        uint32_t i = t.free.back();
        t.free.pop_back();
        t.slots[i] = VmRefSlot{v, 1, gen};
        return i;
    }
    t.slots.push_back(VmRefSlot{v, 1, gen});
    return uint32_t(t.slots.size() - 1);
}

std::optional<VmValue> ref_table_get(const VmRefTable& t, uint32_t index, uint64_t generation) {
    if (index >= t.slots.size()) return std::nullopt;
    const VmRefSlot& s = t.slots[index];
    if (s.refcount == 0 || s.generation != generation) return std::nullopt;
    return s.value;
}

void ref_table_retain(VmRefTable& t, uint32_t index) {
    if (index < t.slots.size() && t.slots[index].refcount != 0) t.slots[index].refcount += 1;
}

uint64_t ref_table_generation(const VmRefTable& t, uint32_t index) {
    if (index < t.slots.size() && t.slots[index].refcount != 0) return t.slots[index].generation;
    return 0;
}

void ref_table_release(VmRefTable& t, uint32_t index) {
    if (index >= t.slots.size() || t.slots[index].refcount == 0) return;
    if (--t.slots[index].refcount == 0) {
        t.slots[index].value = kNil;
        t.free.push_back(index);
    }
}

void vm_release_ref(LuaVm& vm, uint32_t index) { ref_table_release(*vm.refs, index); }

}  // namespace korvath::lua

void std::default_delete<korvath::lua::LuaVm>::operator()(korvath::lua::LuaVm* vm) const noexcept { delete vm; }

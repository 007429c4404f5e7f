#pragma once
// LuaVm: the one record of a running script VM. Only the VM's own sources (the interpreter, the
// call machinery, the compiler's hooks and the standard libraries) see its fields; hosts work
// through korvath/lua/vm.hpp and korvath/lua/vm_host.hpp.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/lua/vm.hpp"

namespace korvath::lua {

struct CallRecord {
    const Instruction* saved_pc = nullptr;  // script: next instruction to run
    const Proto* proto = nullptr;           // null for a native frame
    const uint32_t* upvalues = nullptr;
    const VmValue* constants = nullptr;
    uint32_t function = 0;
    uint32_t base = 0;
    int32_t wanted = -1;
    uint32_t env = 0;
    int32_t env_generation = 0;
    uint32_t owner = 0;
    uint32_t tail_calls = 0;
    uint16_t frame_size = 0;
    uint8_t entry = 0;
    // Set by the instrumented loop on a frame it pushed in place from a caller that it counts
    // by program-counter distance, so that the return hands the count straight back.
    uint8_t caller_plain = 0;

    bool is_script() const { return proto != nullptr; }
};

struct OpenUpvalue {
    uint64_t slot = 0;
    uint32_t index = 0;
};

struct ProtectedCall {
    uint64_t has_handler = 0;
    VmValue handler = kNil;
};

struct LuaVm {
    VmHeap heap;
    std::vector<VmValue> stack;
    std::vector<CallRecord> calls;
    std::vector<OpenUpvalue> open_upvalues;
    std::string concat_buffer;
    std::vector<std::string> spare_buffers;
    std::vector<ProtectedCall> protected_calls;
    std::vector<RetainedClosure> retained_roots;
    std::shared_ptr<VmRefTable> refs = std::make_shared<VmRefTable>();
    uint64_t top = 0;
    VmValue next_fn = kNil;
    StrRef event_names[EvCount]{};
    uint64_t call_capacity = 8;
    uint64_t call_limit = 7;
    uint64_t stack_mark = 0;
    uintptr_t c_stack_base = 0;
    std::shared_ptr<VmHook> hook;
    uint64_t hook_interval = 1;
    uint64_t hook_counter = 0;
    // hook_interval while a hook may run (a hook, no abort, not inside the hook), else 0: the
    // instrumented loop's one-compare test whether a checkpoint must call out.
    uint64_t tick_limit = 0;
    std::shared_ptr<const std::string> abort_message;
    std::unique_ptr<Profiler> profiler;
    std::weak_ptr<void> host_object;
    std::shared_ptr<VmFinalizer> finalizer;
    uint32_t random_state[34]{};
    uint64_t random_pos = 0;
    uint64_t serial = 0;
    uint32_t globals = 0;
    uint32_t registry = 0;
    uint32_t native_depth = 0;
    int32_t handler_depth = 0;
    int32_t env_generation = 0;
    PoolState stack_pool_slot{2, 5};
    PoolState calls_pool_slot{1, 5};
    uint8_t gc_requested = 0;
    uint8_t instrumented = 0;
    uint8_t in_hook = 0;

    LuaVm(const LuaVm&) = delete;
    LuaVm& operator=(const LuaVm&) = delete;
    ~LuaVm();

    VmValue event(EventName e) const { return event_names[e].value(); }
    std::string_view str(VmValue v) const { return heap.str(v); }

private:
    friend std::unique_ptr<LuaVm> vm_new();
    LuaVm();
};

inline void vm_push(LuaVm& vm, VmValue v) {
    if (vm.top >= vm.stack.size()) vm_grow_stack(vm, 1);
    vm.stack[vm.top++] = v;
}

}  // namespace korvath::lua

#pragma once
// Function and upvalue slots of the heap. A function slot holds a native function (a program
// function, possibly with a shared host callable and upvalue values) or a script closure (a
// prototype plus the indexes of its upvalues). A freed slot holds the dead-function stub, so a
// stale function value raises "attempt to call a dead function" instead of running freed code.

#include <cstdint>
#include <memory>
#include <vector>

#include "korvath/lua/value.hpp"

namespace korvath::lua {

struct LuaVm;
struct Proto;
struct Instruction;

// A native entry: reads its `nargs` arguments with vm_native_args, pushes its results with
// vm_push and returns how many it pushed, or an error value.
using NativeFn = VmResult<uint32_t> (*)(LuaVm& vm, uint32_t nargs);

// A host callable: shared, reference-counted, called on the VM's thread with the VM.
class HostCallable {
public:
    virtual ~HostCallable() = default;
    virtual VmResult<uint32_t> call(LuaVm& vm, uint32_t nargs) = 0;
};

VmResult<uint32_t> dead_function_stub(LuaVm& vm, uint32_t nargs);

struct VmFunction {
    uint8_t is_native = 1;
    // Script closure: cached from the prototype for the call path.
    uint8_t slow_entry = 0;  // vararg or raises the stack mark
    uint16_t frame_size = 0;
    uint8_t num_params = 0;
    uint8_t high_water = 0;
    uint32_t env = 0;  // environment table index
    // Native.
    NativeFn entry = &dead_function_stub;
    const char* name = "?";
    std::shared_ptr<HostCallable> host_callable;
    std::vector<VmValue> upvalues;
    // Script.
    std::vector<uint32_t> upvalue_indexes;
    std::shared_ptr<Proto> proto;
    const Instruction* code = nullptr;
    const VmValue* constants = nullptr;
    uint32_t owner_id = 0;
};

VmFunction dead_function();
// Turns a slot back into the dead-function stub in place, keeping its lists' storage for the
// next function made in the slot.
void reset_to_stub(VmFunction& f);

struct VmUpvalue {
    uint32_t state = 1;  // 0 open (payload = stack slot), 1 closed (payload = the value)
    uint64_t payload = kNil.bits;
};

}  // namespace korvath::lua

#pragma once
// Operations shared by the call machinery, the slow paths and the interpreter loops.

#include <optional>
#include <string>
#include <utility>

#include "vm/vm_state.hpp"

namespace korvath::lua {

enum class Precall : uint8_t { Error, NativeDone, ScriptPushed };

struct PrecallResult {
    Precall kind = Precall::Error;
    VmValue error = kNil;
};

PrecallResult vm_precall(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted, bool force_clear);
VmResult<void> vm_call_native(LuaVm& vm, uint32_t closure, uint64_t func, uint32_t nargs, int32_t wanted);
void vm_move_results(LuaVm& vm, uint64_t dest, uint64_t src, uint64_t count, int32_t wanted);
VmResult<void> vm_call_guarded(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted);
VmResult<void> vm_execute(LuaVm& vm);

struct LoopOutcome {
    uint8_t failed = 0;
    uint8_t finished = 0;
    VmValue error = kNil;
};
LoopOutcome vm_run_fast(LuaVm& vm);
LoopOutcome vm_run_instrumented(LuaVm& vm);

// Index chains: found value, final nil, or not handled (nullopt).
std::optional<VmValue> vm_index_chain_fast(LuaVm& vm, uint32_t table, VmValue key);
// Not found: nullopt inside an ok result.
VmResult<std::optional<VmValue>> vm_try_bin_metamethod(LuaVm& vm, VmValue a, VmValue b, EventName ev);
VmResult<void> vm_for_prep_check(LuaVm& vm, uint64_t slot);
VmValue vm_order_error(LuaVm& vm, VmValue a, VmValue b);
bool vm_is_number_like(LuaVm& vm, VmValue v);

std::optional<std::pair<std::string, std::string>> vm_object_name(const VmHeap& heap, const Proto& p, uint32_t pc,
                                                                  uint32_t reg);
// Opcodes that jump by their offset D.
bool op_is_jump(Op op);
// Current instruction of a script record.
uint32_t record_pc(const CallRecord& r);


void vm_update_tick_limit(LuaVm& vm);
// Sets `distance_start` of a freshly compiled prototype tree (and the marks it relies on).
void proto_mark_distance_counting(Proto& p);

[[noreturn]] void vm_fatal(const std::string& message);

}  // namespace korvath::lua

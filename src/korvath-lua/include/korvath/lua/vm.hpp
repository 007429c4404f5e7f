#pragma once
// The operations of the script VM that the host, the libraries and the binding layer use on
// its record, LuaVm.
//
// Native calling convention
// -------------------------
// A native is `VmResult<uint32_t> fn(LuaVm& vm, uint32_t nargs)` (NativeFn) or a
// HostCallable. Its arguments are the `nargs` stack slots from the innermost call record's
// base: `vm_native_args(vm, nargs)` (a span, valid until the stack grows: re-read it after
// a push, calls or allocations). It pushes its results with `vm_push_value` (vm_host.hpp; the
// VM's own libraries use the inline `vm_push`) and returns how many it pushed (the last r
// slots below the top). It fails by returning an error value:
//     return VmError(vm_arg_type_error(vm, nargs, 1, "string"));
//     return vm_raise_error(vm, 1, "my message");      // position of the calling script
// Argument helpers: vm_check_string / vm_check_number / vm_opt_string.
// Registration: vm_new_native_function(vm, fn, "name") gives a function value;
// vm_set_global_raw(vm, "name", value) stores it in the globals, vm_table_raw_set stores it in
// a library table (vm_new_table). Errors never unwind; they travel as values to the nearest
// protected call (vm_pcall).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/lua/function.hpp"
#include "korvath/lua/heap.hpp"
#include "korvath/lua/proto.hpp"
#include "korvath/lua/table.hpp"
#include "korvath/lua/value.hpp"

namespace korvath::lua {

// Pins VM values that the host holds through handles (slot, generation).
struct VmRefSlot {
    VmValue value = kNil;
    uint32_t refcount = 0;
    uint64_t generation = 0;
};
struct VmRefTable {
    std::vector<VmRefSlot> slots;
    std::vector<uint32_t> free;
};
uint32_t ref_table_insert(VmRefTable& t, VmValue v);
std::optional<VmValue> ref_table_get(const VmRefTable& t, uint32_t index, uint64_t generation);
void ref_table_retain(VmRefTable& t, uint32_t index);
uint64_t ref_table_generation(const VmRefTable& t, uint32_t index);
void ref_table_release(VmRefTable& t, uint32_t index);

struct Profiler {
    std::vector<uint64_t> nanos;  // per owner id
    uint64_t last_sec = 0;
    uint32_t last_nsec = 0xFFFFFFFF;  // all ones = paused
    uint32_t current = 0;
};

using VmHook = std::function<VmResult<void>(LuaVm&)>;
using VmFinalizer = std::function<void(LuaVm&, std::vector<VmFunction>&)>;

enum EventName : uint8_t {
    EvIndex, EvNewindex, EvCall, EvAdd, EvSub, EvMul, EvDiv, EvPow, EvUnm, EvConcat, EvEq, EvLt,
    EvLe, EvMode, EvMetatable, EvTostring, EvN, EvNext, EvIpairs, EvCount
};

// The VM's record: opaque outside the VM (its fields live in the VM's own sources); hosts use
// the operations below and the few of korvath/lua/vm_host.hpp.
struct LuaVm;

// ---- State ----
std::unique_ptr<LuaVm> vm_new();
void vm_set_stack_size(LuaVm& vm, uint64_t n);
void vm_grow_stack(LuaVm& vm, uint64_t n);
void vm_ensure_stack(LuaVm& vm, uint64_t n);
std::span<VmValue> vm_native_args(LuaVm& vm, uint32_t n);
VmValue vm_intern_value(VmHeap& heap, std::string_view bytes);
VmValue vm_intern(LuaVm& vm, std::string_view bytes);
uint32_t vm_find_upvalue(LuaVm& vm, uint64_t slot);
void vm_close_upvalues(LuaVm& vm, uint64_t level);
VmResult<void> vm_grow_call_records(LuaVm& vm);
void vm_restore_call_limit(LuaVm& vm);
std::string vm_take_scratch(LuaVm& vm);
void vm_return_scratch(LuaVm& vm, std::string buffer);
inline void vm_return_buffers(LuaVm& vm, std::span<std::string> buffers) {
    for (std::string& b : buffers) vm_return_scratch(vm, std::move(b));
}
VmResult<void> vm_buffer_reserve(LuaVm& vm, std::string& buffer, uint64_t additional);
void vm_set_gc_threshold(LuaVm& vm, uint64_t kib);
inline void vm_set_memory_limit(LuaVm& vm, uint64_t kib) { vm_set_gc_threshold(vm, kib); }
void vm_collect_garbage(LuaVm& vm);
// The allocation check: folds the pending delta and collects when due.
void vm_check_gc(LuaVm& vm);

// ---- Tables and values ----
uint32_t vm_new_table(LuaVm& vm, uint32_t array_size, uint32_t hash_size);
VmValue vm_new_userdata(LuaVm& vm, uint64_t payload, bool has_metatable = false, uint32_t metatable = 0);
void vm_raw_set_global(LuaVm& vm, std::string_view name, VmValue value);
inline void vm_set_global_raw(LuaVm& vm, std::string_view name, VmValue value) { vm_raw_set_global(vm, name, value); }
VmValue vm_raw_get_global(LuaVm& vm, std::string_view name);
VmValue vm_table_raw_get(LuaVm& vm, uint32_t table, VmValue key);
std::optional<TableSetError> vm_table_raw_set(LuaVm& vm, uint32_t table, VmValue key, VmValue value);
TableNextResult vm_table_next(LuaVm& vm, uint32_t table, VmValue key);
uint64_t vm_table_border(LuaVm& vm, uint32_t table);
// The metatable of a table or userdata, as a table index.
std::optional<uint32_t> vm_get_metatable(LuaVm& vm, VmValue v);
VmValue vm_get_metafield(LuaVm& vm, VmValue v, EventName e);

// ---- Numbers and strings ----
// The script language's number syntax (white space, sign, digits, fraction, exponent).
bool vm_str_to_number(std::string_view text, double& out);
// At most 32 bytes: integral values below 1e14 as integers, others as "%.14g".
size_t vm_number_format(char (&buf)[32], double d);
void vm_number_append(std::string& out, double d);
std::optional<double> vm_to_number(LuaVm& vm, VmValue v);
std::optional<VmValue> vm_to_string(LuaVm& vm, VmValue v);
inline std::optional<VmValue> vm_value_to_string(LuaVm& vm, VmValue v) { return vm_to_string(vm, v); }
std::string vm_display_text(LuaVm& vm, VmValue v);
inline std::string vm_error_to_text(LuaVm& vm, VmValue v) { return vm_display_text(vm, v); }
const char* vm_type_name(VmValue v);
// The Debug form: the kind name with the payload, e.g. Nil, Bool(true), Num(1.5),
// Str(StrRef { id: 3, hash: 77 }), Table(TableRef(2)), Light(4096).
std::string vm_value_debug(VmValue v);
// The chunk text used in positions, at most `limit` bytes.
std::string chunk_id(std::string_view source, size_t limit);

// ---- Functions and calls ----
VmValue vm_new_native_closure(LuaVm& vm, const char* name, NativeFn fn);
VmValue vm_new_native_closure_with_upvalues(LuaVm& vm, const char* name, NativeFn fn,
                                            std::vector<VmValue> upvalues);
VmValue vm_new_host_closure(LuaVm& vm, const char* name, std::shared_ptr<HostCallable> callable);
inline VmValue vm_new_native_function(LuaVm& vm, NativeFn fn, const char* name) {
    return vm_new_native_closure(vm, name, fn);
}
// The upvalues of the running native closure.
std::span<VmValue> vm_native_upvalues(LuaVm& vm);

// Calls the function at `func` with its nargs arguments above it (top = func + nargs + 1).
// On ok the results start at func and top is just past them (wanted -1: all).
VmResult<void> vm_call(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted);
// Protected: on error repairs the VM and returns the error value.
struct PcallResult {
    bool failed = false;
    VmValue error = kNil;
};
PcallResult vm_pcall(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted, bool has_handler = false,
                     VmValue handler = kNil);
VmResult<std::vector<VmValue>> vm_call_collect(LuaVm& vm, VmValue fn, std::span<const VmValue> args, int32_t wanted);
VmResult<std::vector<VmValue>> vm_pcall_collect(LuaVm& vm, VmValue fn, std::span<const VmValue> args, int32_t wanted);
inline VmResult<std::vector<VmValue>> vm_call_results(LuaVm& vm, VmValue fn, std::span<const VmValue> args,
                                                      int32_t wanted) {
    return vm_pcall_collect(vm, fn, args, wanted);
}
VmResult<void> vm_call_with_globals(LuaVm& vm, VmValue fn, std::span<const std::pair<VmValue, VmValue>> globals);
// Runs one host step (e.g. a metamethod-aware assignment) as a protected call: on error the
// VM's calls, native depth, top and protected-call list are restored.
VmResult<void> vm_protected_run(LuaVm& vm, const std::function<VmResult<void>()>& step);
// Compiles a chunk into a closure over the globals table, or returns the compile error text.
std::expected<VmValue, std::string> vm_load(LuaVm& vm, std::string_view source, std::string_view chunk_name);
inline std::expected<VmValue, std::string> vm_compile(LuaVm& vm, std::string_view source, std::string_view name) {
    return vm_load(vm, source, name);
}
VmResult<std::vector<VmValue>> vm_do_string(LuaVm& vm, std::string_view source, std::string_view chunk_name);

// ---- Hooks, abort, profiler ----
void vm_set_hook(LuaVm& vm, uint64_t interval, std::shared_ptr<VmHook> hook);
bool vm_clear_hook(LuaVm& vm);
inline bool vm_remove_hook(LuaVm& vm) { return vm_clear_hook(vm); }
VmResult<void> vm_hook_tick(LuaVm& vm, uint64_t count);
void vm_hook_count_add(LuaVm& vm, uint64_t count);
VmValue vm_abort(LuaVm& vm, std::string message);
VmValue vm_abort_error(LuaVm& vm);
// Charges CPU time to owner ids (the prototypes' owner_id); install with vm_set_profiler.
void vm_profiler_switch(uint32_t owner, Profiler* profiler);
void vm_profiler_pause(Profiler& profiler);
void vm_set_profiler(LuaVm& vm, std::unique_ptr<Profiler> profiler);

// ---- Metamethods and operators (slow paths, usable by libraries) ----
VmResult<VmValue> vm_get_table(LuaVm& vm, VmValue object, VmValue key, int reg_kind = 0, int reg = 0);
VmResult<void> vm_set_table(LuaVm& vm, VmValue object, VmValue key, VmValue value, int reg_kind = 0, int reg = 0);
VmResult<VmValue> vm_call_metamethod(LuaVm& vm, VmValue handler, VmValue a, VmValue b);
VmResult<VmValue> vm_arith(LuaVm& vm, int op, VmValue a, VmValue b, int kind_a = 0, int reg_a = 0,
                           int kind_b = 0, int reg_b = 0);
VmResult<bool> vm_less_than(LuaVm& vm, VmValue a, VmValue b);
VmResult<bool> vm_less_equal(LuaVm& vm, VmValue a, VmValue b);
VmResult<bool> vm_equal(LuaVm& vm, VmValue a, VmValue b);
bool vm_raw_equal(VmValue a, VmValue b);
VmResult<void> vm_concat(LuaVm& vm, uint64_t first, uint64_t last);

// ---- Errors ----
// "chunk:line: " of a script level, or "".
std::string vm_where(LuaVm& vm, int level);
VmValue vm_run_error(LuaVm& vm, std::string_view message);
VmValue vm_error_at(LuaVm& vm, int level, std::string_view message);
VmValue vm_error_with_handler(LuaVm& vm, VmValue e);
inline VmValue vm_prepare_error(LuaVm& vm, VmValue e) { return vm_error_with_handler(vm, e); }
inline VmError vm_raise_error(LuaVm& vm, int level, std::string_view message) {
    return VmError(vm_error_at(vm, level, message));
}
inline VmError vm_raise_plain(LuaVm& vm, std::string_view message) {
    return VmError(vm_error_at(vm, 0, message));
}
VmValue vm_type_error(LuaVm& vm, VmValue v, int reg_kind, int reg, std::string_view op);
VmValue vm_arg_type_error(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view expected);
VmValue vm_arg_error(LuaVm& vm, uint32_t i, std::string_view message);
VmResult<VmValue> vm_check_string(LuaVm& vm, uint32_t nargs, uint32_t i);
VmResult<double> vm_check_number(LuaVm& vm, uint32_t nargs, uint32_t i);
VmResult<VmValue> vm_opt_string(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view def);

struct StackInfo {
    std::string what;  // "Lua", "main", "C", "tail"
    std::shared_ptr<const std::string> source;
    std::optional<uint32_t> current_line;
    std::optional<std::string> name;
    std::string name_kind;
    VmValue function = kNil;
    uint32_t line_defined = 0;
};
std::optional<StackInfo> vm_stack_info(LuaVm& vm, int level);
inline std::optional<StackInfo> vm_call_level_record(LuaVm& vm, int level) { return vm_stack_info(vm, level); }

void vm_release_ref(LuaVm& vm, uint32_t index);

}  // namespace korvath::lua

// A LuaVm is destroyed where its record is complete, so that owners need only its name.
template <>
struct std::default_delete<korvath::lua::LuaVm> {
    void operator()(korvath::lua::LuaVm* vm) const noexcept;
};

#pragma once
// Argument helpers shared by the script libraries (private to korvath-lua).

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "korvath/lua/stdlib/number_text.hpp"
#include "vm/vm_state.hpp"

namespace korvath::lua::lib {

// Argument i (from 1) of the running native, nil past the count. Re-read after any call that
// may grow the stack.
inline VmValue arg(LuaVm& vm, uint32_t nargs, uint32_t i) {
    return i <= nargs ? vm_native_args(vm, nargs)[i - 1] : kNil;
}
inline bool arg_absent(LuaVm& vm, uint32_t nargs, uint32_t i) {
    return i > nargs || arg(vm, nargs, i).is_nil();
}

// x truncated toward zero to 64 bits; NaN and values outside [-2^63, 2^63) give `fallback`.
inline int64_t trunc64(double x, int64_t fallback = 0) {
    if (!(x >= -9223372036854775808.0 && x < 9223372036854775808.0)) return fallback;
    return static_cast<int64_t>(x);
}
// The low 32 bits (signed) of the truncation, NaN and out-of-range values giving 0.
inline int32_t int32_of(double x) { return static_cast<int32_t>(static_cast<uint32_t>(trunc64(x))); }
inline uint32_t uint32_of(double x) { return static_cast<uint32_t>(trunc64(x)); }

inline VmError type_error(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view expected) {
    return VmError(vm_arg_type_error(vm, nargs, i, expected));
}

// A string argument: a number becomes its script text, which replaces it in its slot.
inline VmResult<VmValue> check_string(LuaVm& vm, uint32_t nargs, uint32_t i) {
    const VmValue v = arg(vm, nargs, i);
    if (v.is_string()) return v;
    if (v.is_number()) {
        const VmValue s = vm_intern(vm, number_to_text(v.as_number()).view());
        vm_native_args(vm, nargs)[i - 1] = s;
        return s;
    }
    return type_error(vm, nargs, i, "string");
}

// A number argument: a number, or a string that reads as one.
inline VmResult<double> check_number(LuaVm& vm, uint32_t nargs, uint32_t i) {
    const VmValue v = arg(vm, nargs, i);
    if (v.is_number()) return v.as_number();
    if (v.is_string()) {
        const ParsedNumber n = text_to_number(vm.str(v));
        if (n.ok) return n.value;
    }
    return type_error(vm, nargs, i, "number");
}

inline VmResult<VmValue> opt_string(LuaVm& vm, uint32_t nargs, uint32_t i, std::string_view def) {
    if (arg_absent(vm, nargs, i)) return vm_intern(vm, def);
    return check_string(vm, nargs, i);
}
inline VmError arg_error(LuaVm& vm, uint32_t i, std::string_view message) {
    return VmError(vm_arg_error(vm, i, message));
}

// A string argument copied out (a number becomes its text); heap views would not survive
// the next interning.
inline VmResult<std::string> check_string_copy(LuaVm& vm, uint32_t nargs, uint32_t i) {
    auto v = check_string(vm, nargs, i);
    if (!v) return VmError(v.error());
    return std::string(vm.str(*v));
}

inline VmResult<double> opt_number(LuaVm& vm, uint32_t nargs, uint32_t i, double def) {
    if (arg_absent(vm, nargs, i)) return def;
    return check_number(vm, nargs, i);
}

inline void push_number(LuaVm& vm, double d) { vm_push(vm, vm_number(d)); }
inline void push_string(LuaVm& vm, std::string_view s) { vm_push(vm, vm_intern(vm, s)); }

// A scratch buffer of the VM's pool, given back on every way out.
class Scratch {
public:
    explicit Scratch(LuaVm& vm) : vm_(vm), buf_(vm_take_scratch(vm)) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() { vm_return_scratch(vm_, std::move(buf_)); }
    std::string& operator*() { return buf_; }
    std::string* operator->() { return &buf_; }

private:
    LuaVm& vm_;
    std::string buf_;
};

// Calls fn with the arguments on the VM stack and returns its first result (nil when none),
// without allocating.
inline VmResult<VmValue> call_first(LuaVm& vm, VmValue fn, std::span<const VmValue> args) {
    vm_ensure_stack(vm, vm.top + args.size() + 2);
    const uint64_t func = vm.top;
    vm.stack[vm.top++] = fn;
    for (const VmValue a : args) vm.stack[vm.top++] = a;
    auto r = vm_call(vm, func, static_cast<uint32_t>(args.size()), 1);
    if (!r) return VmError(r.error());
    const VmValue out = vm.stack[func];
    vm.top = func;
    return out;
}

// Stores `fn` under `name` in the table (raw).
inline void set_function(LuaVm& vm, uint32_t table, const char* name, NativeFn fn) {
    const VmValue f = vm_new_native_function(vm, fn, name);
    vm_table_raw_set(vm, table, vm_intern(vm, name), f);
}

}  // namespace korvath::lua::lib

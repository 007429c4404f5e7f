#pragma once
// Host callbacks: program closures that scripts call. Every body runs inside the callback
// protocol: the state is found through the VM's owner link, the calling VM is lent to the
// state for the duration, the arguments are copied off the stack, and a returned LuaError or
// a C++ exception becomes a script error. An exception is kept inside a marker error value and
// rethrown when that value reaches program code again.

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "korvath/binding/value.hpp"
#include "korvath/lua/function.hpp"

namespace korvath::binding {

// The argument words of a running callback; slot p (from 1) past the count reads nil.
class ArgSlots {
public:
    ArgSlots(const VmValue* words, uint32_t count) : words_(words), count_(count) {}
    uint32_t count() const { return count_; }
    VmValue operator[](uint32_t p) const { return p >= 1 && p <= count_ ? words_[p - 1] : lua::kNil; }
    ArgSlots rest(uint32_t skip) const {
        return skip >= count_ ? ArgSlots(words_, 0) : ArgSlots(words_ + skip, count_ - skip);
    }

private:
    const VmValue* words_;
    uint32_t count_;
};

using HostResult = LuaResult<uint32_t>;

// Entry and exit of a callback: the lend of the calling VM, undone on every way out.
class CallbackGuard {
public:
    explicit CallbackGuard(LuaVm& vm);  // callback_upgrade_lua, then the lend
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;
    ~CallbackGuard();  // callback_restore_vm_lend
    const Lua& lua() const { return lua_; }

private:
    Lua lua_;
    LuaVm* saved_vm_;
    CallbackContext saved_context_;
};

Lua callback_upgrade_lua(LuaVm& vm);
// The error word a body returns for a LuaError (n: the argument count).
VmValue callback_raise_error(const Lua& lua, uint32_t n, LuaError e);
// The marker error word for a caught exception.
VmValue callback_raise_panic(LuaVm& vm, std::exception_ptr payload);
LuaError lua_bad_argument_error(uint64_t position, LuaError cause);

// Runs one body under the protocol. Body: HostResult(const Lua&, ArgSlots).
template <typename Body>
lua::VmResult<uint32_t> invoke_host_callback(LuaVm& vm, uint32_t n, const Body& body) {
    CallbackGuard guard(vm);
    try {
        VmValue inline_args[8];
        std::vector<VmValue> heap_args;
        const VmValue* words = inline_args;
        const std::span<VmValue> slots = lua::vm_native_args(vm, n);
        if (n <= 8) {
            for (uint32_t i = 0; i < n; ++i) inline_args[i] = slots[i];
        } else {
            heap_args.assign(slots.begin(), slots.end());
            words = heap_args.data();
        }
        HostResult r = body(guard.lua(), ArgSlots(words, n));
        if (!r) return lua::VmError(callback_raise_error(guard.lua(), n, std::move(r.error())));
        if (uint64_t(n) + *r >= 8000) {
            return lua::VmError(callback_raise_error(guard.lua(), n, LuaError::stack()));
        }
        return *r;
    } catch (...) {
        return lua::VmError(callback_raise_panic(lua_vm(guard.lua()), std::current_exception()));
    }
}

// A plain host function without a closure or the callback protocol.
LuaFunction lua_create_native_function(const Lua& lua, const char* debug_name, lua::NativeFn fn);

// A shared, dynamically typed program callback.
using SharedCallbackFn = std::function<LuaResult<MultiValue>(const Lua&, MultiValue)>;
using SharedCallback = std::shared_ptr<SharedCallbackFn>;
// The script function whose body converts every argument to a Value and calls `callback`.
LuaResult<LuaFunction> shared_callback_adapter(const Lua& lua, SharedCallback callback);

// Installs the VM's instruction-count hook: `hook` runs every `interval` counted instructions
// (1,000,000 when none; 0 counts as 1) under the callback protocol; a returned LuaError fails
// the running script. Replaces and releases any hook installed before.
using InstructionHook = std::function<LuaResult<void>(const Lua&)>;
void lua_set_instruction_hook(const Lua& lua, std::optional<uint32_t> interval,
                              std::shared_ptr<InstructionHook> hook);

// The instruction budget: every n instructions (1,000,000 when not enabled) the hook adds
// 1,000,000 to `counter` and fails the running script once the count passes `budget`.
struct BudgetTrigger {
    uint32_t every_n_enabled = 0;
    uint32_t n = 0;
};
void lua_set_instruction_budget(const Lua& lua, BudgetTrigger trigger,
                                std::shared_ptr<std::atomic<uint64_t>> counter, uint64_t budget);

}  // namespace korvath::binding

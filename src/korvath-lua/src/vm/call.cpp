// Calls, returns, native functions, protected calls and the host-facing call services.

#include <algorithm>
#include <cstdlib>

#include "vm/internal.hpp"

namespace korvath::lua {

namespace {

uintptr_t stack_address() { return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)); }

VmResult<void> try_call_metamethod(LuaVm& vm, uint64_t func, uint32_t& nargs) {
    VmValue v = vm.stack[func];
    VmValue h = kNil;
    if (v.is_table() || v.is_userdata()) h = vm_get_metafield(vm, v, EvCall);
    if (!h.is_function()) {
        int kind = 0, reg = 0;
        if (!vm.calls.empty() && vm.calls.back().is_script()) {
            const CallRecord& r = vm.calls.back();
            if (func >= r.base && func - r.base < r.frame_size) {
                kind = 1;
                reg = int(func - r.base);
            }
        }
        return VmError(vm_type_error(vm, v, kind, reg, "call"));
    }
    vm_ensure_stack(vm, func + nargs + 2);
    for (uint64_t i = func + nargs + 1; i > func; --i) vm.stack[i] = vm.stack[i - 1];
    vm.stack[func] = h;
    vm.top = func + nargs + 2;
    nargs += 1;
    return {};
}

}  // namespace

void vm_move_results(LuaVm& vm, uint64_t dest, uint64_t src, uint64_t count, int32_t wanted) {
    if (wanted == 1 && count > 0) {
        vm.stack[dest] = vm.stack[src];
        return;
    }
    if (wanted < 0) {
        for (uint64_t i = 0; i < count; ++i) vm.stack[dest + i] = vm.stack[src + i];
        vm.top = dest + count;
        return;
    }
    vm_ensure_stack(vm, dest + uint64_t(wanted) + 1);
    uint64_t n = std::min<uint64_t>(uint64_t(wanted), count);
    for (uint64_t i = 0; i < n; ++i) vm.stack[dest + i] = vm.stack[src + i];
    for (uint64_t i = n; i < uint64_t(wanted); ++i) vm.stack[dest + i] = kNil;
    vm.top = dest + uint64_t(wanted);
}

VmResult<void> vm_call_native(LuaVm& vm, uint32_t closure, uint64_t func, uint32_t nargs, int32_t wanted) {
    vm.top = func + nargs + 1;
    if (vm.top + 26 >= vm.stack.size()) vm_grow_stack(vm, 20);
    CallRecord rec;
    rec.function = closure;
    rec.base = uint32_t(func + 1);
    rec.wanted = wanted;
    rec.env = vm.globals;
    rec.env_generation = vm.env_generation;
    rec.owner = vm.heap.current_owner;
    vm.calls.push_back(rec);
    uint64_t serial = vm.serial, heap_serial = vm.heap.heap_serial;
    VmFunction& f = vm.heap.functions.at(closure);
    VmResult<uint32_t> r;
    if (f.host_callable) {
        std::shared_ptr<HostCallable> hc = f.host_callable;
        r = hc->call(vm, nargs);
    } else {
        r = f.entry(vm, nargs);
    }
    if (vm.serial != serial || vm.heap.heap_serial != heap_serial)
        vm_fatal("a native replaced the running Lua VM or its heap");
    if (!r) return VmError(r.error());
    if (vm.heap.out_of_memory) {
        vm.heap.out_of_memory = 0;
        return VmError(vm.heap.memory_error_value());
    }
    vm.calls.pop_back();
    uint64_t n = *r;
    if (n > vm.top - func) n = vm.top - func;  // a native cannot return more than it pushed
    if (wanted == 1 && n > 0) {
        vm.stack[func] = vm.stack[vm.top - n];
        vm.top = func + 1;
    } else if (wanted != 0) {
        vm_move_results(vm, func, vm.top - n, n, wanted);
    } else {
        vm.top = func;
    }
    return {};
}

PrecallResult vm_precall(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted, bool force_clear) {
    if (!vm.stack[func].is_function()) {
        auto r = try_call_metamethod(vm, func, nargs);
        if (!r) return {Precall::Error, r.error()};
    }
    if (vm.calls.size() >= vm.call_limit) {
        auto r = vm_grow_call_records(vm);
        if (!r) return {Precall::Error, r.error()};
    }
    uint32_t fi = vm.stack[func].index();
    VmFunction& f = vm.heap.functions.at(fi);
    if (f.is_native) {
        auto r = vm_call_native(vm, fi, func, nargs, wanted);
        if (!r) return {Precall::Error, r.error()};
        return {Precall::NativeDone, kNil};
    }
    const Proto& p = *f.proto;
    uint64_t np = p.num_params, rc = p.high_water, base = func + 1;
    uint64_t need = (p.is_vararg ? func + np + 2 : func + nargs + 1) + rc + 6;
    if (need >= vm.stack.size()) vm_grow_stack(vm, rc);
    if (vm.stack.size() < base + p.frame_size + 1) vm_ensure_stack(vm, base + p.frame_size + 1);
    uint64_t first_clear;
    if (p.is_vararg) {
        uint64_t e = nargs > np ? nargs - np : 0;
        uint32_t ti = heap_new_table(vm.heap, uint32_t(e), 1);
        VmTable& t = vm.heap.table(ti);
        for (uint64_t i = 0; i < e; ++i) t.array[i] = vm.stack[base + np + i];
        table_set(t, vm.event(EvN), vm_number(double(e)));
        for (uint64_t i = nargs; i < np; ++i) vm.stack[base + i] = kNil;
        vm.stack[base + np] = vm_table_value(ti);
        first_clear = np + 1;
    } else {
        first_clear = std::min<uint64_t>(nargs, np);
    }
    if (p.raises_stack_mark) vm.stack_mark = std::max<uint64_t>(vm.stack_mark, base + p.frame_size);
    uint64_t clear_to = (force_clear || base < vm.stack_mark) ? rc : np;
    for (uint64_t i = first_clear; i < clear_to; ++i) vm.stack[base + i] = kNil;
    vm.top = base + p.frame_size;
    CallRecord rec;
    rec.saved_pc = p.code.data();
    rec.proto = &p;
    VmFunction& fn = vm.heap.functions.at(fi);
    rec.upvalues = fn.upvalue_indexes.data();
    rec.constants = p.constants.data();
    rec.function = fi;
    rec.base = uint32_t(base);
    rec.wanted = wanted;
    rec.env = fn.env;
    rec.env_generation = vm.env_generation;
    rec.owner = p.owner_id;
    rec.frame_size = p.frame_size;
    vm.calls.push_back(rec);
    vm.heap.current_owner = p.owner_id;
    return {Precall::ScriptPushed, kNil};
}

VmResult<void> vm_call_guarded(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted) {
    uint32_t depth = vm.native_depth++;
    struct Leave {
        LuaVm& vm;
        ~Leave() { vm.native_depth -= 1; }
    } leave{vm};
    uintptr_t here = stack_address();
    if (depth == 0) vm.c_stack_base = here;
    uint64_t d = here > vm.c_stack_base ? here - vm.c_stack_base : vm.c_stack_base - here;
    uint32_t level = depth + 1;
    if (!(level <= 199 && d <= 1048576)) {
        if (level > 224 || d > 1179648) return VmError(vm_intern(vm, "error in error handling"));
        if (level == 200 || (d > 1048576 && vm.handler_depth == 0))
            return VmError(vm_run_error(vm, "C stack overflow"));
    }
    PrecallResult pr = vm_precall(vm, func, nargs, wanted, false);
    if (pr.kind == Precall::Error) return VmError(pr.error);
    if (pr.kind == Precall::NativeDone) return {};
    vm.calls.back().entry = 1;
    return vm_execute(vm);
}

VmResult<void> vm_call(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted) {
    if (!vm.calls.empty()) {
        uint32_t owner = vm.heap.current_owner;
        auto r = vm_call_guarded(vm, func, nargs, wanted);
        if (vm.heap.current_owner != owner) {
            vm.heap.current_owner = owner;
            if (vm.instrumented) vm_profiler_switch(owner, vm.profiler.get());
        }
        return r;
    }
    vm.stack_mark = 0;
    if (vm.abort_message) {
        vm.abort_message.reset();
        vm.instrumented = (vm.profiler || vm.hook) ? 1 : 0;
        vm_update_tick_limit(vm);
    }
    uint32_t owner = vm.heap.current_owner;
    auto r = vm_call_guarded(vm, func, nargs, wanted);
    if (vm.heap.current_owner != owner) vm.heap.current_owner = owner;
    if (vm.profiler) vm_profiler_pause(*vm.profiler);
    if (vm.abort_message) {
        VmValue e = vm_abort_error(vm);
        vm.abort_message.reset();
        vm.instrumented = (vm.profiler || vm.hook) ? 1 : 0;
        vm_update_tick_limit(vm);
        return VmError(e);
    }
    return r;
}

PcallResult vm_pcall(LuaVm& vm, uint64_t func, uint32_t nargs, int32_t wanted, bool has_handler, VmValue handler) {
    size_t ncalls = vm.calls.size();
    uint32_t depth = vm.native_depth;
    size_t npc = vm.protected_calls.size();
    vm.protected_calls.push_back(ProtectedCall{has_handler ? 1u : 0u, handler});
    auto r = vm_call(vm, func, nargs, wanted);
    vm.protected_calls.resize(npc);
    if (!r) {
        vm_close_upvalues(vm, func);
        vm.calls.resize(ncalls);
        vm.native_depth = depth;
        vm.top = func;
        vm_restore_call_limit(vm);
        return {true, r.error()};
    }
    return {false, kNil};
}

namespace {
template <bool kProtected>
VmResult<std::vector<VmValue>> call_collect(LuaVm& vm, VmValue fn, std::span<const VmValue> args, int32_t wanted) {
    uint64_t old_top = vm.top;
    vm_ensure_stack(vm, vm.top + args.size() + 2);
    uint64_t func = vm.top;
    vm.stack[func] = fn;
    for (size_t i = 0; i < args.size(); ++i) vm.stack[func + 1 + i] = args[i];
    vm.top = func + 1 + args.size();
    if constexpr (kProtected) {
        PcallResult pr = vm_pcall(vm, func, uint32_t(args.size()), wanted);
        if (pr.failed) {
            vm.top = old_top;
            return VmError(pr.error);
        }
    } else {
        auto r = vm_call(vm, func, uint32_t(args.size()), wanted);
        if (!r) return VmError(r.error());
    }
    std::vector<VmValue> out(vm.stack.begin() + int64_t(func), vm.stack.begin() + int64_t(vm.top));
    vm.top = old_top;
    return out;
}
}  // namespace

VmResult<std::vector<VmValue>> vm_call_collect(LuaVm& vm, VmValue fn, std::span<const VmValue> args, int32_t wanted) {
    return call_collect<false>(vm, fn, args, wanted);
}

VmResult<std::vector<VmValue>> vm_pcall_collect(LuaVm& vm, VmValue fn, std::span<const VmValue> args, int32_t wanted) {
    return call_collect<true>(vm, fn, args, wanted);
}

namespace {
template <typename Step>
VmResult<void> protected_run(LuaVm& vm, Step&& step);
}  // namespace

VmResult<void> vm_protected_run(LuaVm& vm, const std::function<VmResult<void>()>& step) {
    return protected_run(vm, step);
}

namespace {
template <typename Step>
VmResult<void> protected_run(LuaVm& vm, Step&& step) {
    uint64_t top = vm.top;
    size_t ncalls = vm.calls.size(), npc = vm.protected_calls.size();
    uint32_t depth = vm.native_depth;
    vm.protected_calls.push_back(ProtectedCall{});
    VmResult<void> r = step();
    vm.protected_calls.resize(npc);
    if (!r) {
        vm_close_upvalues(vm, top);
        vm.calls.resize(ncalls);
        vm.native_depth = depth;
        vm.top = top;
        vm_restore_call_limit(vm);
    }
    return r;
}
}  // namespace

VmResult<void> vm_call_with_globals(LuaVm& vm, VmValue fn, std::span<const std::pair<VmValue, VmValue>> globals) {
    uint64_t old_top = vm.top;
    for (const auto& g : globals) vm_push(vm, g.first);
    uint64_t saved_at = vm.top;
    VmValue env = vm_table_value(vm.globals);
    auto r = protected_run(vm, [&]() -> VmResult<void> {
        for (const auto& g : globals) {
            auto v = vm_get_table(vm, env, g.first);
            if (!v) return VmError(v.error());
            vm_push(vm, *v);
        }
        return {};
    });
    if (!r) {
        vm.top = old_top;
        return r;
    }
    VmResult<void> result = protected_run(vm, [&]() -> VmResult<void> {
        for (const auto& g : globals) {
            auto s = vm_set_table(vm, env, g.first, g.second);
            if (!s) return s;
        }
        return {};
    });
    if (result) {
        uint64_t func = vm.top;
        vm_push(vm, fn);
        PcallResult pr = vm_pcall(vm, func, 0, 0);
        if (pr.failed) result = VmError(pr.error);
        vm.top = func;
    }
    VmResult<void> restore_error;
    for (size_t i = 0; i < globals.size(); ++i) {
        VmValue name = vm.stack[old_top + i];
        VmValue saved = vm.stack[saved_at + i];
        if (vm.abort_message) {
            table_set(vm.heap.table(vm.globals), name, saved);
        } else {
            auto s = protected_run(vm, [&]() { return vm_set_table(vm, env, name, saved); });
            if (!s && restore_error) restore_error = s;
        }
    }
    vm.top = old_top;
    if (!result) return result;
    return restore_error;
}

VmValue vm_new_native_closure(LuaVm& vm, const char* name, NativeFn fn) {
    VmFunction f;
    f.is_native = 1;
    f.env = vm.globals;
    f.entry = fn;
    f.name = name;
    return vm_function_value(heap_new_function(vm.heap, std::move(f)));
}

VmValue vm_new_native_closure_with_upvalues(LuaVm& vm, const char* name, NativeFn fn, std::vector<VmValue> upvalues) {
    VmFunction f;
    f.is_native = 1;
    f.env = vm.globals;
    f.entry = fn;
    f.name = name;
    f.upvalues = std::move(upvalues);
    return vm_function_value(heap_new_function(vm.heap, std::move(f)));
}

namespace {
VmResult<uint32_t> host_closure_stub(LuaVm&, uint32_t) { vm_fatal("a host function calls its closure"); }
}  // namespace

VmValue vm_new_host_closure(LuaVm& vm, const char* name, std::shared_ptr<HostCallable> callable) {
    VmFunction f;
    f.is_native = 1;
    f.env = vm.globals;
    f.entry = &host_closure_stub;
    f.name = name;
    f.host_callable = std::move(callable);
    return vm_function_value(heap_new_function(vm.heap, std::move(f)));
}

std::span<VmValue> vm_native_upvalues(LuaVm& vm) {
    if (vm.calls.empty()) vm_fatal("vm_native_upvalues without a call record");
    VmFunction& f = vm.heap.functions.at(vm.calls.back().function);
    return {f.upvalues.data(), f.upvalues.size()};
}

uint32_t vm_new_table(LuaVm& vm, uint32_t array_size, uint32_t hash_size) {
    return heap_new_table(vm.heap, array_size, size_bits(hash_size));
}

VmValue vm_new_userdata(LuaVm& vm, uint64_t payload, bool has_metatable, uint32_t metatable) {
    return vm_userdata_value(heap_new_userdata(vm.heap, VmUserdata{has_metatable ? 1u : 0u, metatable, payload}));
}

void vm_raw_set_global(LuaVm& vm, std::string_view name, VmValue value) {
    VmValue k = vm_intern(vm, name);
    table_set(vm.heap.table(vm.globals), k, value);
}

VmValue vm_raw_get_global(LuaVm& vm, std::string_view name) {
    return table_get(vm.heap.table(vm.globals), vm_intern(vm, name));
}

VmValue vm_table_raw_get(LuaVm& vm, uint32_t table, VmValue key) { return table_get(vm.heap.table(table), key); }

std::optional<TableSetError> vm_table_raw_set(LuaVm& vm, uint32_t table, VmValue key, VmValue value) {
    return table_set(vm.heap.table(table), key, value);
}

TableNextResult vm_table_next(LuaVm& vm, uint32_t table, VmValue key) { return table_next(vm.heap.table(table), key); }

uint64_t vm_table_border(LuaVm& vm, uint32_t table) { return table_length(vm.heap.table(table)); }

}  // namespace korvath::lua

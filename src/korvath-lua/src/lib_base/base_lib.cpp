// The base library of a script state: Lua 5.0's base functions without print, dofile,
// loadfile, require, _G, _VERSION and coroutines; with setglobal and getglobal, six silent
// debug names, and the host-only names bound to a placeholder.

#include <algorithm>
#include <cmath>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/stdlib/number_text.hpp"
#include "lib/lib_support.hpp"

namespace korvath::lua {
namespace {

using namespace lib;

VmError value_expected(LuaVm& vm, uint32_t i) { return arg_error(vm, i, "value expected"); }

VmValue globals_value(LuaVm& vm) { return vm_table_value(vm.globals); }

// The key of setglobal and getglobal: a string, a number's text, else nil.
VmValue global_key(LuaVm& vm, uint32_t nargs) {
    const VmValue k = arg(vm, nargs, 1);
    if (k.is_string()) return k;
    if (k.is_number()) return vm_intern(vm, number_to_text(k.as_number()).view());
    return kNil;
}

VmResult<uint32_t> b_setglobal(LuaVm& vm, uint32_t nargs) {
    const VmValue key = global_key(vm, nargs);
    VmValue value = kNil;
    if (nargs >= 2) value = arg(vm, nargs, nargs);
    else if (nargs == 1) value = key;
    if (auto r = vm_set_table(vm, globals_value(vm), key, value); !r) return VmError(r.error());
    return 0;
}

VmResult<uint32_t> b_getglobal(LuaVm& vm, uint32_t nargs) {
    const VmValue key = global_key(vm, nargs);
    auto r = vm_get_table(vm, globals_value(vm), key);
    if (!r) return VmError(r.error());
    vm_push(vm, *r);
    return 1;
}

VmResult<uint32_t> b_noop(LuaVm&, uint32_t) { return 0; }

VmResult<uint32_t> b_error(LuaVm& vm, uint32_t nargs) {
    const VmValue message = arg(vm, nargs, 1);
    int32_t level = 1;
    if (!arg_absent(vm, nargs, 2)) {
        auto l = check_number(vm, nargs, 2);
        if (!l) return VmError(l.error());
        level = int32_of(*l);
    }
    if (level > 0 && (message.is_string() || message.is_number())) {
        std::string text = vm_where(vm, level);
        if (message.is_string()) text.append(vm.str(message));
        else text.append(number_to_text(message.as_number()).view());
        return VmError(vm_prepare_error(vm, vm_intern(vm, text)));
    }
    return VmError(vm_prepare_error(vm, message));
}

VmResult<uint32_t> b_getmetatable(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    const VmValue v = arg(vm, nargs, 1);
    const std::optional<uint32_t> mt = vm_get_metatable(vm, v);
    if (!mt) {
        vm_push(vm, kNil);
        return 1;
    }
    const VmValue protect = vm_table_raw_get(vm, *mt, vm.event(EvMetatable));
    vm_push(vm, protect.is_nil() ? vm_table_value(*mt) : protect);
    return 1;
}

VmResult<uint32_t> b_setmetatable(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    const VmValue mt = arg(vm, nargs, 2);
    if (nargs < 2 || !(mt.is_nil() || mt.is_table())) {
        return arg_error(vm, 2, "nil or table expected");
    }
    if (const auto current = vm_get_metatable(vm, t)) {
        if (!vm_table_raw_get(vm, *current, vm.event(EvMetatable)).is_nil()) {
            return vm_raise_error(vm, 1, "cannot change a protected metatable");
        }
    }
    VmTable& table = vm.heap.table(t);
    table.has_metatable = mt.is_table();
    table.metatable = mt.is_table() ? mt.index() : 0;
    vm_push(vm, t);
    return 1;
}

// The function named by argument 1 of getfenv/setfenv: a function, or a call level.
struct FunctionAt {
    VmValue function = kNil;
    bool level_zero = false;
};

VmResult<FunctionAt> function_at(LuaVm& vm, uint32_t nargs, bool has_default) {
    FunctionAt out;
    const VmValue a = arg(vm, nargs, 1);
    if (a.is_function()) {
        out.function = a;
        return out;
    }
    int64_t level = 1;
    if (!(has_default && a.is_nil())) {
        auto l = check_number(vm, nargs, 1);
        if (!l) return VmError(l.error());
        level = int32_of(*l);
    }
    if (level < 0) return arg_error(vm, 1, "level must be non-negative");
    if (level == 0) out.level_zero = true;
    const std::optional<StackInfo> info = vm_stack_info(vm, static_cast<int>(level));
    if (!info) return arg_error(vm, 1, "invalid level");
    if (info->what == "tail") {
        return VmError(vm_error_at(
            vm, 1, "no function environment for tail call at level " + std::to_string(level)));
    }
    out.function = info->function;
    return out;
}

VmResult<uint32_t> b_getfenv(LuaVm& vm, uint32_t nargs) {
    auto f = function_at(vm, nargs, true);
    if (!f) return VmError(f.error());
    const VmValue fn = f->function;
    if (fn.is_function() && !vm.heap.function(fn).is_native) {
        vm_push(vm, vm_table_value(vm.heap.function(fn).env));
    } else {
        vm_push(vm, globals_value(vm));
    }
    return 1;
}

VmResult<uint32_t> b_setfenv(LuaVm& vm, uint32_t nargs) {
    const VmValue env = arg(vm, nargs, 2);
    if (nargs < 2 || !env.is_table()) return type_error(vm, nargs, 2, "table");
    const VmValue a = arg(vm, nargs, 1);
    if (!a.is_function()) {
        auto l = check_number(vm, nargs, 1);
        if (!l) return VmError(l.error());
        if (*l == 0) {
            vm.globals = env.index();
            return 0;
        }
    }
    auto f = function_at(vm, nargs, false);
    if (!f) return VmError(f.error());
    const VmValue fn = f->function;
    if (!fn.is_function() || vm.heap.function(fn).is_native) {
        return vm_raise_error(vm, 1, "`setfenv' cannot change environment of given object");
    }
    vm.heap.function(fn).env = env.index();
    ++vm.env_generation;
    vm_push(vm, fn);
    return 1;
}

VmResult<uint32_t> b_next(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    const TableNextResult r = vm_table_next(vm, t.index(), arg(vm, nargs, 2));
    switch (r.kind) {
        case TableNextResult::Pair:
            vm_push(vm, r.key);
            vm_push(vm, r.value);
            return 2;
        case TableNextResult::End:
            vm_push(vm, kNil);
            return 1;
        default:
            return vm_raise_plain(vm, "invalid key for `next'");
    }
}

VmResult<uint32_t> b_ipairs(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    if (nargs == 1) {
        vm_push(vm, vm_raw_get_global(vm, "ipairs"));
        vm_push(vm, t);
        vm_push(vm, vm_number(0));
        return 3;
    }
    const VmValue nv = arg(vm, nargs, 2);
    double n = 0;
    if (nv.is_number()) {
        n = nv.as_number();
    } else if (nv.is_string()) {
        const ParsedNumber p = text_to_number(vm.str(nv));
        if (p.ok) n = p.value;
    }
    const double next = n + 1;
    const VmValue v = vm_table_raw_get(vm, t.index(), vm_number(int32_of(next)));
    if (v.is_nil()) return 0;
    vm_push(vm, vm_number(next));
    vm_push(vm, v);
    return 2;
}

VmResult<uint32_t> b_pairs(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    vm_push(vm, vm_raw_get_global(vm, "next"));
    vm_push(vm, t);
    vm_push(vm, kNil);
    return 3;
}

VmResult<uint32_t> b_type(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    push_string(vm, vm_type_name(arg(vm, nargs, 1)));
    return 1;
}

VmResult<uint32_t> b_tonumber(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    int64_t base = 10;
    if (!arg_absent(vm, nargs, 2)) {
        auto b = check_number(vm, nargs, 2);
        if (!b) return VmError(b.error());
        base = trunc64(*b);
    }
    if (base == 10) {
        const VmValue v = arg(vm, nargs, 1);
        if (v.is_number()) {
            vm_push(vm, vm_number(v.as_number()));
        } else if (v.is_string()) {
            const ParsedNumber p = text_to_number(vm.str(v));
            vm_push(vm, p.ok ? vm_number(p.value) : kNil);
        } else {
            vm_push(vm, kNil);
        }
        return 1;
    }
    auto s = check_string(vm, nargs, 1);
    if (!s) return VmError(s.error());
    if (base < 2 || base > 36) return arg_error(vm, 2, "base out of range");
    std::string_view text = vm.str(*s);
    text = text.substr(0, std::min(text.size(), text.find('\0')));
    const ParsedUnsigned u = text_to_unsigned(text, static_cast<unsigned>(base));
    bool ok = u.end != 0;
    for (size_t i = u.end; ok && i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!(c == ' ' || (c >= 9 && c <= 13))) ok = false;
    }
    vm_push(vm, ok ? vm_number(u.value) : kNil);
    return 1;
}

VmResult<uint32_t> b_tostring(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    const VmValue v = arg(vm, nargs, 1);
    const VmValue handler = vm_get_metafield(vm, v, EvTostring);
    if (!handler.is_nil()) {
        const VmValue args[1] = {v};
        auto r = call_first(vm, handler, args);
        if (!r) return VmError(r.error());
        vm_push(vm, *r);
        return 1;
    }
    if (v.is_string()) {
        vm_push(vm, v);
        return 1;
    }
    if (v.is_number()) {
        push_string(vm, number_to_text(v.as_number()).view());
        return 1;
    }
    if (v.is_nil() || v.is_bool()) {
        push_string(vm, v.is_nil() ? "nil" : v.as_bool() ? "true" : "false");
        return 1;
    }
    uint32_t base = 0x13000000u;
    if (v.is_table()) base = 0x11000000u;
    else if (v.is_function()) base = 0x12000000u;
    const uint32_t address = base + 32u * v.index();
    char hex[24];
    std::string text = vm_type_name(v);
    text.append(": ");
    const size_t n = integer_digits(address, 16, true, hex);
    text.append(8 - n, '0');
    text.append(hex, n);
    push_string(vm, text);
    return 1;
}

VmResult<uint32_t> b_unpack(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    const int64_t n = table_get_size(vm, t.index());
    if (int64_t(nargs) + n > 2048) {
        return vm_raise_error(vm, 1, "stack overflow (table too big to unpack)");
    }
    vm_ensure_stack(vm, vm.top + static_cast<uint64_t>(n) + 1);
    for (int64_t i = 1; i <= n; ++i) {
        vm_push(vm, vm_table_raw_get(vm, t.index(), vm_number(static_cast<double>(i))));
    }
    return static_cast<uint32_t>(n);
}

VmResult<uint32_t> b_rawequal(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    if (nargs < 2) return value_expected(vm, 2);
    const VmValue a = arg(vm, nargs, 1);
    const VmValue b = arg(vm, nargs, 2);
    const bool eq = (a.is_number() && b.is_number()) ? a.as_number() == b.as_number() : a == b;
    vm_push(vm, vm_bool(eq));
    return 1;
}

VmResult<uint32_t> b_rawget(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    if (nargs < 2) return value_expected(vm, 2);
    vm_push(vm, vm_table_raw_get(vm, t.index(), arg(vm, nargs, 2)));
    return 1;
}

VmResult<uint32_t> b_rawset(LuaVm& vm, uint32_t nargs) {
    const VmValue t = arg(vm, nargs, 1);
    if (!t.is_table()) return type_error(vm, nargs, 1, "table");
    if (nargs < 2) return value_expected(vm, 2);
    if (nargs < 3) return value_expected(vm, 3);
    if (auto e = vm_table_raw_set(vm, t.index(), arg(vm, nargs, 2), arg(vm, nargs, 3))) {
        return vm_raise_plain(vm, table_set_error_text(*e));
    }
    vm_push(vm, t);
    return 1;
}

VmResult<uint32_t> b_assert(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    if (arg(vm, nargs, 1).is_falsy()) {
        auto m = opt_string(vm, nargs, 2, "assertion failed!");
        if (!m) return VmError(m.error());
        std::string text(vm.str(*m));
        text.resize(std::min(text.size(), text.find('\0')));
        return vm_raise_error(vm, 1, text);
    }
    vm_push(vm, arg(vm, nargs, 1));
    return 1;
}

VmResult<uint32_t> b_gcinfo(LuaVm& vm, uint32_t) {
    heap_fold_pending(vm.heap);
    push_number(vm, static_cast<double>(vm.heap.bytes_in_use / 1024));
    push_number(vm, static_cast<double>(vm.heap.threshold / 1024));
    return 2;
}

VmResult<uint32_t> b_collectgarbage(LuaVm& vm, uint32_t nargs) {
    auto limit = opt_number(vm, nargs, 1, 0);
    if (!limit) return VmError(limit.error());
    const uint32_t kib = uint32_of(*limit);
    const uint64_t threshold = kib >= 4194304u ? 4294967295ull : uint64_t(kib) * 1024;
    vm.heap.threshold = threshold;
    vm.heap.trigger = vm.heap.out_of_memory ? 0 : threshold;
    heap_fold_pending(vm.heap);
    if (vm.heap.bytes_in_use >= vm.heap.trigger || vm.gc_requested) vm_collect_garbage(vm);
    return 0;
}

VmResult<uint32_t> b_loadstring(LuaVm& vm, uint32_t nargs) {
    auto text = check_string_copy(vm, nargs, 1);
    if (!text) return VmError(text.error());
    std::string name;
    if (!arg_absent(vm, nargs, 2)) {
        auto n = check_string_copy(vm, nargs, 2);
        if (!n) return VmError(n.error());
        name = std::move(*n);
    } else {
        name = *text;
    }
    std::string_view source = *text;
    if (source.size() >= 3 && source.substr(0, 3) == "\xEF\xBB\xBF") source.remove_prefix(3);
    if (!source.empty() && source[0] == '#') {
        const size_t lf = source.find('\n');
        source = lf == std::string_view::npos ? std::string_view() : source.substr(lf);
    }
    auto fn = vm_load(vm, source, name);
    if (!fn) {
        vm_push(vm, kNil);
        push_string(vm, fn.error());
        return 2;
    }
    vm_push(vm, *fn);
    return 1;
}

// Calls the function at `func` (arguments above it) protected, leaving true and its results,
// or false and the error value.
uint32_t protected_results(LuaVm& vm, uint64_t func, uint32_t nargs, bool has_handler,
                           VmValue handler) {
    const PcallResult r = vm_pcall(vm, func, nargs, -1, has_handler, handler);
    if (r.failed) {
        vm.top = func - 1;
        vm_push(vm, kFalse);
        vm_push(vm, r.error);
        return 2;
    }
    return static_cast<uint32_t>(vm.top - func + 1);
}

VmResult<uint32_t> b_pcall(LuaVm& vm, uint32_t nargs) {
    if (nargs < 1) return value_expected(vm, 1);
    const uint64_t first = vm.top - nargs;
    vm_ensure_stack(vm, vm.top + nargs + 2);
    vm_push(vm, kTrue);
    const uint64_t func = vm.top;
    for (uint32_t i = 0; i < nargs; ++i) vm_push(vm, vm.stack[first + i]);
    return protected_results(vm, func, nargs - 1, false, kNil);
}

VmResult<uint32_t> b_xpcall(LuaVm& vm, uint32_t nargs) {
    if (nargs < 2) return value_expected(vm, 2);
    const VmValue f = arg(vm, nargs, 1);
    const VmValue handler = arg(vm, nargs, 2);
    vm_push(vm, kTrue);
    const uint64_t func = vm.top;
    vm_push(vm, f);
    return protected_results(vm, func, 0, true, handler);
}

}  // namespace

void open_base_library(LuaVm& vm, NativeFn placeholder) {
    struct Entry {
        const char* name;
        NativeFn fn;
    };
    const Entry entries[] = {
        {"setglobal", &b_setglobal},
        {"getglobal", &b_getglobal},
        {"debugload", &b_noop},
        {"debuginfo", &b_noop},
        {"debugprint", &b_noop},
        {"debugdump", &b_noop},
        {"debugbreak", &b_noop},
        {"debugtimestamp", &b_noop},
        {"debugprofilestart", placeholder},
        {"debugprofilestop", placeholder},
        {"seterrorhandler", placeholder},
        {"geterrorhandler", placeholder},
        {"error", &b_error},
        {"getmetatable", &b_getmetatable},
        {"setmetatable", &b_setmetatable},
        {"getfenv", &b_getfenv},
        {"setfenv", &b_setfenv},
        {"next", &b_next},
        {"ipairs", &b_ipairs},
        {"pairs", &b_pairs},
        {"type", &b_type},
        {"tonumber", &b_tonumber},
        {"tostring", &b_tostring},
        {"unpack", &b_unpack},
        {"rawequal", &b_rawequal},
        {"rawget", &b_rawget},
        {"rawset", &b_rawset},
        {"assert", &b_assert},
        {"gcinfo", &b_gcinfo},
        {"collectgarbage", &b_collectgarbage},
        {"loadstring", &b_loadstring},
        {"pcall", &b_pcall},
        {"xpcall", &b_xpcall},
        {"date", placeholder},
        {"time", placeholder},
        {"debugstack", placeholder},
    };
    for (const Entry& e : entries) {
        vm_set_global_raw(vm, e.name, vm_new_native_function(vm, e.fn, e.name));
        if (e.fn == &b_next) vm.next_fn = vm_raw_get_global(vm, "next");
    }
}

}  // namespace korvath::lua

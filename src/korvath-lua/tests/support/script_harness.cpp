#include "support/script_harness.hpp"

#include <fmt/format.h>

#include "korvath/lua/stdlib/libraries.hpp"
#include "korvath/lua/stdlib/number_text.hpp"

namespace korvath::lua::testing {

namespace {

// A native that appends a line to its host's buffer: its arguments as `text` writes them,
// separated by tabs.
template <std::string (*text)(LuaVm&, VmValue)>
class WriteLine final : public HostCallable {
public:
    explicit WriteLine(std::shared_ptr<std::string> out) : out_(std::move(out)) {}
    VmResult<uint32_t> call(LuaVm& vm, uint32_t n) override {
        std::string line;
        for (uint32_t i = 0; i < n; ++i) {
            if (i) line.push_back('\t');
            line += text(vm, vm_native_args(vm, n)[i]);
        }
        line.push_back('\n');
        out_->append(line);
        return 0u;
    }

private:
    std::shared_ptr<std::string> out_;
};

std::string text_of(LuaVm& vm, VmValue v) {
    if (v.is_table() || v.is_userdata()) {
        VmValue ts = vm_get_metafield(vm, v, EvTostring);
        if (ts.is_function()) {
            VmValue arg[1] = {v};
            auto r = vm_call_collect(vm, ts, arg, 1);
            if (r && !r->empty()) return vm_display_text(vm, r->front());
        }
        return fmt::format("{}: {:#x}", v.is_table() ? "table" : "userdata", v.index());
    }
    if (v.is_function()) return fmt::format("function: {:#x}", v.index());
    return vm_display_text(vm, v);
}

// out(...)'s form of a value: strings and numbers as they print, other values by their kind.
std::string out_text(LuaVm& vm, VmValue v) {
    if (v.is_string()) return std::string(vm.str(v));
    if (v.is_number()) return std::string(number_to_text(v.as_number()).view());
    if (v.is_nil()) return "nil";
    if (v.is_bool()) return v.as_bool() ? "true" : "false";
    return vm_type_name(v);
}

VmResult<uint32_t> l_tostring(LuaVm& vm, uint32_t n) {
    if (n < 1) return VmError(vm_arg_type_error(vm, n, 1, "value"));
    std::string s = text_of(vm, vm_native_args(vm, n)[0]);
    vm_push(vm, vm_intern(vm, s));
    return 1u;
}

VmResult<uint32_t> l_type(LuaVm& vm, uint32_t n) {
    if (n < 1) return VmError(vm_arg_type_error(vm, n, 1, "value"));
    vm_push(vm, vm_intern(vm, vm_type_name(vm_native_args(vm, n)[0])));
    return 1u;
}

VmResult<uint32_t> l_error(LuaVm& vm, uint32_t n) {
    VmValue msg = n >= 1 ? vm_native_args(vm, n)[0] : kNil;
    int level = n >= 2 && vm_native_args(vm, n)[1].is_number() ? int(vm_native_args(vm, n)[1].as_number()) : 1;
    if (msg.is_string() && level > 0) msg = vm_intern(vm, vm_where(vm, level) + std::string(vm.str(msg)));
    return VmError(vm_error_with_handler(vm, msg));
}

VmResult<uint32_t> l_pcall(LuaVm& vm, uint32_t n) {
    if (n < 1) return VmError(vm_arg_type_error(vm, n, 1, "value"));
    uint64_t func = vm.calls.back().base;
    PcallResult r = vm_pcall(vm, func, n - 1, -1);
    if (r.failed) {
        vm.top = func;
        vm_push(vm, kFalse);
        vm_push(vm, r.error);
        return 2u;
    }
    uint64_t nres = vm.top - func;
    vm_push(vm, kTrue);
    // move true in front of the results
    for (uint64_t i = vm.top - 1; i > func; --i) vm.stack[i] = vm.stack[i - 1];
    vm.stack[func] = kTrue;
    return uint32_t(nres + 1);
}

VmResult<uint32_t> l_setmetatable(LuaVm& vm, uint32_t n) {
    if (n < 1 || !vm_native_args(vm, n)[0].is_table()) return VmError(vm_arg_type_error(vm, n, 1, "table"));
    VmValue t = vm_native_args(vm, n)[0];
    VmValue mt = n >= 2 ? vm_native_args(vm, n)[1] : kNil;
    VmTable& tt = vm.heap.table(t);
    if (mt.is_table()) {
        tt.has_metatable = true;
        tt.metatable = mt.index();
    } else {
        tt.has_metatable = false;
    }
    vm_push(vm, t);
    return 1u;
}

VmResult<uint32_t> l_getmetatable(LuaVm& vm, uint32_t n) {
    auto mt = n >= 1 ? vm_get_metatable(vm, vm_native_args(vm, n)[0]) : std::nullopt;
    vm_push(vm, mt ? vm_table_value(*mt) : kNil);
    return 1u;
}

VmResult<uint32_t> l_next(LuaVm& vm, uint32_t n) {
    if (n < 1 || !vm_native_args(vm, n)[0].is_table()) return VmError(vm_arg_type_error(vm, n, 1, "table"));
    VmValue t = vm_native_args(vm, n)[0];
    VmValue k = n >= 2 ? vm_native_args(vm, n)[1] : kNil;
    TableNextResult r = table_next(vm.heap.table(t), k);
    if (r.kind == TableNextResult::InvalidKey) return VmError(vm_run_error(vm, "invalid key for `next'"));
    if (r.kind == TableNextResult::End) {
        vm_push(vm, kNil);
        return 1u;
    }
    vm_push(vm, r.key);
    vm_push(vm, r.value);
    return 2u;
}

VmResult<uint32_t> l_pairs(LuaVm& vm, uint32_t n) {
    if (n < 1 || !vm_native_args(vm, n)[0].is_table()) return VmError(vm_arg_type_error(vm, n, 1, "table"));
    VmValue t = vm_native_args(vm, n)[0];
    vm_push(vm, vm.next_fn);
    vm_push(vm, t);
    vm_push(vm, kNil);
    return 3u;
}

VmResult<uint32_t> l_inext(LuaVm& vm, uint32_t n) {
    VmValue t = vm_native_args(vm, n)[0];
    double i = vm_native_args(vm, n)[1].as_number() + 1;
    VmValue v = table_get(vm.heap.table(t), vm_number(i));
    if (v.is_nil()) return 0u;
    vm_push(vm, vm_number(i));
    vm_push(vm, v);
    return 2u;
}

VmResult<uint32_t> l_ipairs(LuaVm& vm, uint32_t n) {
    if (n < 1 || !vm_native_args(vm, n)[0].is_table()) return VmError(vm_arg_type_error(vm, n, 1, "table"));
    VmValue t = vm_native_args(vm, n)[0];
    vm_push(vm, vm_native_upvalues(vm)[0]);
    vm_push(vm, t);
    vm_push(vm, vm_number(0));
    return 3u;
}

VmResult<uint32_t> l_unpack(LuaVm& vm, uint32_t n) {
    if (n < 1 || !vm_native_args(vm, n)[0].is_table()) return VmError(vm_arg_type_error(vm, n, 1, "table"));
    VmValue t = vm_native_args(vm, n)[0];
    uint64_t len = table_length(vm.heap.table(t));
    for (uint64_t i = 1; i <= len; ++i) vm_push(vm, table_get(vm.heap.table(t), vm_number(double(i))));
    return uint32_t(len);
}

VmResult<uint32_t> l_collectgarbage(LuaVm& vm, uint32_t) {
    vm_collect_garbage(vm);
    return 0u;
}

VmResult<uint32_t> l_gcinfo(LuaVm& vm, uint32_t) {
    heap_fold_pending(vm.heap);
    vm_push(vm, vm_number(double(vm.heap.bytes_in_use / 1024)));
    vm_push(vm, vm_number(double(vm.heap.threshold / 1024)));
    return 2u;
}

}  // namespace

ScriptHost::ScriptHost() : vm_(vm_new()) {
    LuaVm& vm = *vm_;
    auto reg = [&](const char* name, NativeFn fn) { vm_raw_set_global(vm, name, vm_new_native_function(vm, fn, name)); };
    vm_raw_set_global(vm, "print", vm_new_host_closure(vm, "print", std::make_shared<WriteLine<&text_of>>(out_)));
    reg("tostring", l_tostring);
    reg("type", l_type);
    reg("error", l_error);
    reg("pcall", l_pcall);
    reg("setmetatable", l_setmetatable);
    reg("getmetatable", l_getmetatable);
    reg("next", l_next);
    reg("pairs", l_pairs);
    reg("unpack", l_unpack);
    reg("collectgarbage", l_collectgarbage);
    reg("gcinfo", l_gcinfo);
    VmValue inext = vm_new_native_function(vm, l_inext, "ipairs_iter");
    vm_raw_set_global(vm, "ipairs", vm_new_native_closure_with_upvalues(vm, "ipairs", l_ipairs, {inext}));
    vm.next_fn = vm_raw_get_global(vm, "next");
}

void ScriptHost::collect_at_every_checkpoint() {
    vm_set_hook(*vm_, 1, std::make_shared<VmHook>([](LuaVm& v) -> VmResult<void> {
                    vm_collect_garbage(v);
                    return {};
                }));
}

std::string ScriptHost::run(std::string_view source, std::string_view chunk_name) {
    out_->clear();
    auto r = vm_do_string(*vm_, source, chunk_name);
    if (!r) return *out_ + "error: " + vm_display_text(*vm_, r.error());
    return *out_;
}

std::string ScriptHost::compile_error(std::string_view source, std::string_view chunk_name) {
    auto r = vm_load(*vm_, source, chunk_name);
    return r ? std::string() : r.error();
}

std::string run_in(LuaVm& vm, std::string_view source) {
    auto out = std::make_shared<std::string>();
    vm_raw_set_global(vm, "out", vm_new_host_closure(vm, "out", std::make_shared<WriteLine<&out_text>>(out)));
    auto r = vm_do_string(vm, source, "=t");
    if (!r) return *out + "error: " + vm_display_text(vm, r.error());
    return *out;
}

std::string run_script(std::string_view source) {
    auto vm = new_standard_state();
    return run_in(*vm, source);
}

void expect_cases(std::initializer_list<ScriptCase> cases) {
    for (const ScriptCase& c : cases) EXPECT_EQ(run_script(c.source), c.expected) << c.source;
}

}  // namespace korvath::lua::testing
